// The main window's menu of recent conversions and favourite pairs.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QObject>

#include "app/conversion_pairs.h"

class QMenu;

namespace kestu {

class CategorySheetWidget;
class ProfileStore;

// "Recent" on the menu bar: Pin (or Unpin) Current Pair, the favourite
// pairs, then the last conversions. A pair is recorded as recent when the
// user converts with Convert!, leaves its page for another, or the program
// ends; choosing one goes to its page with both units selected.
class PairsMenu : public QObject {
    Q_OBJECT
public:
    PairsMenu(CategorySheetWidget& sheet, ProfileStore& profile, QMenu* menu);

    // The active page's category and unit entries, when both are chosen.
    std::optional<ConversionPair> CurrentPair() const;
    // Pins the current pair, or unpins it when it is a favourite already.
    void TogglePin();
    // Goes to the pair's page and units; false when the category or a unit
    // is gone.
    bool Go(const ConversionPair& pair);
    void Save() const;

    const ConversionPairs& Recent() const { return recent_; }
    const ConversionPairs& Favourites() const { return favourites_; }
    QMenu* Menu() const { return menu_; }

private:
    void Rebuild();

    CategorySheetWidget& sheet_;
    ProfileStore& profile_;
    QMenu* menu_;
    ConversionPairs recent_{"Recent Conversions", ConversionPairs::recentCount};
    ConversionPairs favourites_{"Favourite Pairs", ConversionPairs::favouriteCount};
};

}  // namespace kestu
