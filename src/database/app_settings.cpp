// The program's settings, read from and written to the profile.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/app_settings.h"

namespace kestu {

AppSettings::AppSettings() {
    for (const SettingRow& row : settingRows) this->*row.member = row.defaultValue;
    for (const TextSettingRow& row : textSettingRows) this->*row.member = row.defaultValue;
}

AppSettings ReadAppSettings(const ProfileStore& profile) {
    AppSettings settings;
    for (const SettingRow& row : settingRows)
        settings.*row.member = profile.GetInt(row.section, row.key, row.defaultValue);
    for (const TextSettingRow& row : textSettingRows)
        settings.*row.member = profile.GetString(row.section, row.key, row.defaultValue);
    return settings;
}

void WriteAppSettings(const AppSettings& settings, ProfileStore& profile) {
    for (const SettingRow& row : settingRows) {
        const std::int32_t value = settings.*row.member;
        switch (row.write) {
        case SettingWrite::Always:
            profile.WriteInt(row.section, row.key, value);
            break;
        case SettingWrite::OnceSet:
            if (value != row.defaultValue || profile.GetString(row.section, row.key, "\x01") != "\x01")
                profile.WriteInt(row.section, row.key, value);
            break;
        case SettingWrite::Never:
            break;
        }
    }
}

}  // namespace kestu
