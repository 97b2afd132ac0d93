// Reads the lock-key lamps through Xkb when the X11 platform is in use.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/lock_key_state.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#ifdef KESTU_HAVE_XKB
#include <X11/XKBlib.h>
#endif

namespace kestu {

LockKeys QueryLockKeys(bool& known) {
    known = false;
    LockKeys keys;
#ifdef KESTU_HAVE_XKB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr) return keys;
    unsigned int lamps = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &lamps) != Success) return keys;
    // The core keyboard's lamps in their usual order: Caps, Num, Scroll.
    keys.capsLock = (lamps & 0x01U) != 0;
    keys.numLock = (lamps & 0x02U) != 0;
    keys.scrollLock = (lamps & 0x04U) != 0;
    known = true;
#endif
    return keys;
}

}  // namespace kestu
