// The program's settings, read from and written to the profile.
#include "database/app_settings.h"

namespace kestu {

AppSettings ReadAppSettings(const ProfileStore& profile) {
    AppSettings s;
    s.significantDigits = profile.GetInt("Format", "Significant Digits", 10);
    s.showAbbreviations = profile.GetInt("Format", "Show Abbreviations", 1);
    s.showAlternativeFormat = profile.GetInt("Format", "Show Alternative Format", 1);
    s.useThousandsSeparators = profile.GetInt("Format", "Use Thousands Separators", 1);
    s.useDecimalSeparators = profile.GetInt("Format", "Use Decimal Separators", 1);
    s.showPrefixes = profile.GetInt("Options", "Show Prefixes", 0);
    s.lastCategory = profile.GetInt("Previous", "Last Category", 0);
    s.allowEditing = profile.GetInt("Options", "Allow Editing", 0);
    s.convertAsYouType = profile.GetInt("Options", "Convert As You Type", 1);
    s.copyAsShown = profile.GetInt("Options", "Copy As Shown", 0);
    s.keepHistory = profile.GetInt("Options", "Keep History", 1);
    s.userAdditionsFile = profile.GetString("Options", "User Additions", "user.tvd");
    s.currencyUpdateAtStart = profile.GetInt("Currency", "Update At Start-up", 0);
    s.currencyUpdateDays = profile.GetInt("Currency", "Update After Days", 7);
    s.currencySignificantDigits = profile.GetInt("Currency", "Significant Digits", 0);
    return s;
}

void WriteAppSettings(const AppSettings& s, ProfileStore& profile) {
    profile.WriteInt("Format", "Significant Digits", s.significantDigits);
    profile.WriteInt("Format", "Show Abbreviations", s.showAbbreviations);
    profile.WriteInt("Format", "Show Alternative Format", s.showAlternativeFormat);
    profile.WriteInt("Format", "Use Thousands Separators", s.useThousandsSeparators);
    profile.WriteInt("Format", "Use Decimal Separators", s.useDecimalSeparators);
    profile.WriteInt("Options", "Show Prefixes", s.showPrefixes);
    profile.WriteInt("Options", "Allow Editing", s.allowEditing);
    profile.WriteInt("Options", "Convert As You Type", s.convertAsYouType);
    profile.WriteInt("Options", "Copy As Shown", s.copyAsShown);
    // Like the currency keys below: written once it differs or exists.
    if (profile.GetString("Options", "Keep History").has_value() || s.keepHistory != 1)
        profile.WriteInt("Options", "Keep History", s.keepHistory);
    // A settings file that never had them stays as it was.
    const auto writeCurrency = [&profile](const char* key, std::int32_t value, std::int32_t fallback) {
        const bool present = profile.GetString("Currency", key, "\x01") != "\x01";
        if (present || value != fallback) profile.WriteInt("Currency", key, value);
    };
    writeCurrency("Update At Start-up", s.currencyUpdateAtStart, 0);
    writeCurrency("Update After Days", s.currencyUpdateDays, 7);
    writeCurrency("Significant Digits", s.currencySignificantDigits, 0);
}

}  // namespace kestu
