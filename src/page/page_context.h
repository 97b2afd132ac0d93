// What every category page is given: the converter, the settings and the message display.
#pragma once

namespace kestu {

class MessageDisplay;
class UnitConverter;
struct AppSettings;

// Shared by all pages of one sheet; every member outlives the pages.
struct PageContext {
    UnitConverter& converter;
    MessageDisplay& messages;
    // The pages read "Show Prefixes" from here each time they fill a list.
    const AppSettings& settings;
};

}  // namespace kestu
