// The states of Caps Lock, Num Lock and Scroll Lock for the status bar.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestu {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Reads the keyboard lamps from the X server when the program runs on X11.
// Elsewhere (Wayland, the offscreen platform) Qt offers no way to read them,
// and `known` is false: the caller then keeps its own record from the lock
// key presses it sees.
LockKeys QueryLockKeys(bool& known);

}  // namespace kestu
