// Loads icons from the compiled-in set and from image files.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/icon_library.h"

#include <algorithm>
#include <map>

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include "platform/builtin_icons.h"
#include "platform/qt/prerendered_icon.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// The file names of the compiled-in category icons, "NNN-slug.svg", and a
// null that ends them (and keeps the list valid without icons).
constexpr const char* builtinCategoryIconNames[] = {
#include "builtin_category_icons.inc"
    nullptr};

// Resource paths of the built-in category icons by index, taken once from
// their names "NNN-slug.svg".
const std::map<int, QString>& BuiltinCategoryIcons() {
    static const std::map<int, QString> icons = [] {
        std::map<int, QString> found;
        for (const char* const* name = builtinCategoryIconNames; *name != nullptr; ++name) {
            const QString entry = QString::fromLatin1(*name);
            bool ok = false;
            const int index = entry.left(3).toInt(&ok);
            if (ok && entry.size() > 3 && entry.at(3) == QLatin1Char('-') && index > 0)
                found.emplace(index, QStringLiteral(":/icons/categories/") + entry);
        }
        return found;
    }();
    return icons;
}

}  // namespace

QIcon ProgramIcon() { return PrerenderedIcon(QStringLiteral(":/icons/tovix.svg")); }

QIcon PageIcon() { return PrerenderedIcon(QStringLiteral(":/icons/page.svg")); }

bool IsBuiltinIconFile(const std::string& iconFile) {
    // Databases written on Windows may name the program with a drive and
    // backslashes.
    const QString path = ToQString(iconFile);
    const QString fileName = path.mid(std::max(path.lastIndexOf(QLatin1Char('/')),
                                               path.lastIndexOf(QLatin1Char('\\'))) + 1);
    return fileName.compare(QLatin1String(builtinIconFile), Qt::CaseInsensitive) == 0;
}

int IconCount(const std::string& iconFile) {
    if (IsBuiltinIconFile(iconFile)) {
        const auto& icons = BuiltinCategoryIcons();
        return icons.empty() ? 1 : icons.rbegin()->first + 1;
    }
    QImageReader reader(ToQString(iconFile));
    if (!reader.canRead()) return 0;
    const int count = reader.imageCount();
    // Formats without several images report 0; they still hold one picture.
    return count > 0 ? count : 1;
}

QIcon ExtractIcon(const std::string& iconFile, int index) {
    if (index < 0) return {};
    if (IsBuiltinIconFile(iconFile)) {
        const auto& icons = BuiltinCategoryIcons();
        const auto found = icons.find(index);
        if (found == icons.end()) return ProgramIcon();
        return PrerenderedIcon(found->second);
    }
    const QString path = ToQString(iconFile);
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        if (index != 0 || !QFileInfo::exists(path)) return {};
        return QIcon(path);
    }
    QImageReader reader(path);
    if (!reader.canRead()) return {};
    const int count = reader.imageCount();
    if (index >= (count > 0 ? count : 1)) return {};
    if (index > 0 && !reader.jumpToImage(index)) return {};
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace kestu
