// Fills the Recent menu and goes to the pair chosen from it.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pairs_menu.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "database/category_page.h"
#include "database/profile_store.h"
#include "page/category_page_widget.h"
#include "page/category_sheet_widget.h"
#include "page/category_texts.h"
#include "page/page_context.h"
#include "page/unit_texts.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

// The unit of `category` one of whose list entries reads `entry`.
const Unit* UnitOfEntry(const CategoryPage& category, const std::string& entry) {
    for (const auto& unit : category.units) {
        bool found = false;
        unit->ForEachName(true, [&](std::string_view name) {
            found = found || ToQString(std::string(name)).trimmed() == ToQString(entry).trimmed();
        });
        if (found) return unit.get();
    }
    return nullptr;
}

// A pair is kept by the stored names of its units and shown by the names
// the lists show.
QString PairText(const ConversionPair& pair, const CategorySheetWidget& sheet) {
    const auto shown = [&](const std::string& entry) {
        for (int tab = 0; tab < sheet.PageCount(); ++tab) {
            const CategoryPage* category = sheet.CategoryAt(tab);
            if (category == nullptr || category->name != pair.category) continue;
            const Unit* unit = UnitOfEntry(*category, entry);
            if (unit != nullptr && ShownTranslation(sheet.Context().unitNames, *unit) != nullptr)
                return ShownUnitName(sheet.Context().unitNames, *unit);
        }
        return ToQString(entry);
    };
    QString text = QObject::tr("%1 \u2192 %2  (%3)")
                       .arg(shown(pair.from), shown(pair.to), TranslatedCategoryName(pair.category));
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

}  // namespace

PairsMenu::PairsMenu(CategorySheetWidget& sheet, ProfileStore& profile, QMenu* menu)
    : QObject(menu), sheet_(sheet), profile_(profile), menu_(menu) {
    recent_.Read(profile_);
    favourites_.Read(profile_);
    connect(menu_, &QMenu::aboutToShow, this, &PairsMenu::Rebuild);
    connect(&sheet_, &CategorySheetWidget::ConversionSettled, this, [this](CategoryPageWidget* page) {
        if (const std::optional<ShownConversion> shown = page->CurrentConversion())
            recent_.Add({shown->category, shown->from, shown->to}, true);
    });
    Rebuild();
}

std::optional<ConversionPair> PairsMenu::CurrentPair() const {
    const CategoryPageWidget* page = sheet_.ActivePage();
    if (page == nullptr || !page->IsCreated()) return std::nullopt;
    if (page->FromUnitList()->currentIndex() < 0 || page->ToUnitList()->currentIndex() < 0) return std::nullopt;
    return ConversionPair{page->Category().name, CategoryPageWidget::StoredEntryName(page->FromUnitList()),
                          CategoryPageWidget::StoredEntryName(page->ToUnitList())};
}

void PairsMenu::TogglePin() {
    const std::optional<ConversionPair> pair = CurrentPair();
    if (!pair) return;
    if (!favourites_.Remove(*pair)) favourites_.Add(*pair, false);
}

bool PairsMenu::Go(const ConversionPair& pair) {
    for (int tab = 0; tab < sheet_.PageCount(); ++tab) {
        const CategoryPage* category = sheet_.CategoryAt(tab);
        if (category == nullptr || category->name != pair.category) continue;
        const Unit* from = UnitOfEntry(*category, pair.from);
        const Unit* to = UnitOfEntry(*category, pair.to);
        if (from == nullptr || to == nullptr) return false;
        sheet_.ActivatePage(tab);
        CategoryPageWidget* page = sheet_.PageAt(tab);
        page->GoToUnit(*from);
        page->SelectToUnit(*to);
        return true;
    }
    return false;
}

void PairsMenu::Save() const {
    favourites_.Write(profile_);
    recent_.Write(profile_);
}

void PairsMenu::Rebuild() {
    menu_->clear();
    const std::optional<ConversionPair> current = CurrentPair();
    const bool pinned = current && favourites_.Contains(*current);
    QAction* pin = menu_->addAction(pinned ? tr("Un&pin Current Pair") : tr("&Pin Current Pair"), this, &PairsMenu::TogglePin);
    pin->setObjectName(QStringLiteral("pinPair"));
    pin->setEnabled(current && (pinned || favourites_.Pairs().size() < favourites_.Capacity()));
    const auto section = [this](const QString& title, const ConversionPairs& pairs) {
        menu_->addSection(title);
        if (pairs.Pairs().empty()) menu_->addAction(tr("(none)"))->setEnabled(false);
        for (const ConversionPair& pair : pairs.Pairs())
            menu_->addAction(PairText(pair, sheet_), this, [this, pair] { Go(pair); });
    };
    section(tr("Favourites"), favourites_);
    section(tr("Recent Conversions"), recent_);
}

}  // namespace kestu
