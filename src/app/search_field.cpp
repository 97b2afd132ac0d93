// Fills the search list as the user types and goes to the unit chosen.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search_field.h"

#include <algorithm>
#include <cctype>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "app/converter_app.h"
#include "database/category_sheet.h"
#include "page/category_page_widget.h"
#include "page/category_texts.h"
#include "page/category_sheet_widget.h"
#include "platform/message_capture.h"
#include "quantity/named_value_pair.h"
#include "quantity/quantity_answer.h"
#include "quantity/category_metadata.h"
#include "quantity/question_answers.h"
#include "quantity/question_reader.h"
#include "quantity/unit_name_translations.h"
#include "page/unit_texts.h"
#include "platform/qt/qt_text.h"

namespace kestu {
namespace {

constexpr std::size_t rowLimit = 50;
constexpr std::size_t suggestionCount = 5;
constexpr int visibleRows = 12;

// For a text of several words that finds nothing as a whole ("10 US men
// to EU"): for each word with letters that names no unit or category
// exactly, what the search offers for that word alone, as for a single
// word: its nearest matches, else the closest names.
std::vector<SearchHit> WordSuggestions(const UnitSearch& search, const std::string& text, const SearchLimits& limits) {
    constexpr std::size_t perWord = 3;
    std::vector<SearchHit> offered;
    const auto add = [&](SearchHit& hit) {
        for (const SearchHit& seen : offered)
            if (seen.category == hit.category && seen.unit == hit.unit) return;
        hit.kind = MatchKind::Suggestion;
        offered.push_back(std::move(hit));
    };
    // The question's own connecting word ("to", "in", "->") is no unit.
    const std::optional<Question> question = SplitQuestion(text, [](std::string_view, std::string_view) { return true; });
    const QString sides = question ? ToQString(question->quantity + " " + question->to) : ToQString(text);
    const QStringList words = sides.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) return offered;
    for (const QString& word : words) {
        if (!std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })) continue;
        const std::string typed = ToStdString(word);
        std::vector<SearchHit> hits = search.Find(typed, limits);
        if (!hits.empty() && hits.front().kind == MatchKind::Exact) continue;
        if (hits.empty()) hits = search.Suggestions(typed, perWord, limits);
        for (std::size_t i = 0; i < hits.size() && i < perWord; ++i) add(hits[i]);
    }
    return offered;
}

}  // namespace

SearchField::SearchField(ConverterApp& app, CategorySheetWidget& sheet, QWidget* parent)
    : QWidget(parent), app_(app), sheet_(sheet) {
    setObjectName(QStringLiteral("searchField"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("searchEdit"));
    // The key as the menus write it in the language in use ("Strg+K", "Control+K").
    edit_->setPlaceholderText(tr("Search units and categories, or ask \"60 mph to km/h\" (%1)")
                                  .arg(QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText)));
    edit_->setClearButtonEnabled(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);

    // The list floats over the window under the field instead of taking
    // room in the layout, so the page does not move while the user types.
    list_ = new QListWidget(parent);
    list_->setObjectName(QStringLiteral("searchList"));
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    list_->hide();

    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, &SearchField::Update);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Activate(list_->row(item), (QApplication::keyboardModifiers() & Qt::AltModifier) != 0);
    });
}

SearchField::~SearchField() = default;

const UnitResolver& SearchField::Resolver() {
    if (resolver_ == nullptr) {
        resolver_ = std::make_unique<UnitResolver>(sheet_.Data().pages, app_.Metadata());
        AddTranslatedNames(*resolver_, sheet_.Data().pages, app_.UnitNames());
    }
    // The region may have been chosen again in Options since.
    resolver_->SetRegion(app_.Region());
    return *resolver_;
}

std::optional<std::pair<QString, SearchQuestion>> SearchField::NamedValueQuestion(const std::string& text) {
    if (!MayBeQuestion(text) || !HoldsQuestionWord(text)) return std::nullopt;
    MessageCapture::Quiet quiet(app_.Capture());
    QuestionReading reading(Resolver(), app_.Converter());
    bool resolved = false;
    const std::optional<Question> question = reading.Split(text, &resolved);
    if (!question || !resolved) return std::nullopt;
    const std::optional<NamedValuePair>& named = reading.ResolveNamed(question->quantity, question->to);
    if (!named || named->error != ResolveError::None || !quiet.Text().empty()) return std::nullopt;
    // A named value without a partner there is said so, and leads nowhere:
    // the page would show its own From entry beside it.
    const Unit* partner = NamedValuePartner(*named);
    const QString from = ToQString(named->from->GetName(0, false));
    const QString answer = partner != nullptr ? ToQString(partner->GetName(0, false)) : ToQString(NoConversionText());
    return std::pair{tr("%1 = %2 (%3)").arg(from, answer, TranslatedCategoryName(*named->category)),
                     SearchQuestion{named->from->GetName(0, false), partner != nullptr ? named->category : nullptr,
                                    named->from, partner}};
}

std::optional<std::pair<QString, SearchQuestion>> SearchField::QuantityQuestion(const std::string& text) {
    if (auto named = NamedValueQuestion(text)) return named;
    // Only what could be a question is handed to the reader: a number
    // first, and a word that asks for the answer's unit.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos ||
        !(std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '-' || text[start] == '.'))
        return std::nullopt;
    if (!HoldsQuestionWord(text)) return std::nullopt;
    // The question is read as tovix-cli reads it, so that both give the
    // same category, units and number.
    UnitConverter& converter = app_.Converter();
    const double base = converter.BaseValue();
    const UnitResolver& resolver = Resolver();
    std::optional<std::pair<QString, SearchQuestion>> found;
    {
        MessageCapture::Quiet quiet(app_.Capture());
        const std::optional<ResolvedQuestion> read = ResolveQuestion(resolver, converter, text);
        const QuantityResolution* asked = read ? &read->asked : nullptr;
        const Question* question = read ? &read->question : nullptr;
        if (read && asked->category != nullptr && !asked->terms.empty() && !asked->to.empty()) {
            const std::optional<std::string> answer = AnswerQuantity(converter, app_.Capture(), *asked, false, false);
            // A page shows one listed unit on each side; an answer in a
            // composed unit or in several units is shown, and leads nowhere.
            // A unit of an infrequent prefix is on a page only while they show.
            const auto listed = [this](const Unit& unit) {
                return unit.infrequentPrefix == 0 || app_.settings.showPrefixes != 0;
            };
            const bool onAPage = asked->to.size() == 1 && !asked->terms[0].composed && !asked->to[0].composed &&
                                 listed(*asked->terms[0].unit) && listed(*asked->to[0].unit);
            if (answer && quiet.Text().empty()) {
                // One term goes to the page as its number in the From unit,
                // several as the quantity typed.
                const TypedQuantity& quantity = asked->quantity;
                const bool single = quantity.terms.size() == 1;
                const std::string value =
                    single ? (quantity.negative ? "-" : "") + quantity.terms[0].numberText : question->quantity;
                const QString asWritten = single && !asked->terms[0].composed
                                              ? ToQString(value) + QLatin1Char(' ') +
                                                    ToQString(asked->terms[0].unit->GetName(0, false))
                                              : ToQString(question->quantity);
                QString shown = ToQString(*answer);
                shown = shown.left(shown.indexOf(QStringLiteral("\r\n")));
                const SearchQuestion target{value, onAPage ? asked->category : nullptr, asked->terms[0].unit,
                                            asked->to[0].unit};
                found.emplace(tr("%1 = %2 (%3)").arg(asWritten, shown, TranslatedCategoryName(*asked->category)),
                              target);
            }
        }
        if (!read) found = ArithmeticQuestion(text, quiet);
    }
    converter.SetBaseValue(base);
    return found;
}

std::optional<std::pair<QString, SearchQuestion>> SearchField::ArithmeticQuestion(const std::string& text,
                                                                                  const MessageCapture::Quiet& quiet) {
    // Arithmetic on quantities ("2 m * 3 m in ft^2", "100 W * 3 h to kWh")
    // is answered as the launchers answer it, by the computation the command
    // line uses. Its answer is no pair of units, so the row leads to no page.
    std::vector<QuestionAnswer> answers;
    {
        QuestionReading reading(Resolver(), app_.Converter());
        answers = AnswerReadings(reading, app_.Capture(), text, 1);
    }
    if (answers.empty() || !quiet.Text().empty()) return std::nullopt;
    const QuestionAnswer& answer = answers[0];
    if (answer.category == nullptr || answer.from != nullptr || answer.to != nullptr) return std::nullopt;
    return std::pair{tr("%1 = %2 (%3)").arg(ToQString(answer.quantity), ToQString(answer.answer),
                                            TranslatedCategoryName(*answer.category)),
                     SearchQuestion{answer.quantity, nullptr, nullptr, nullptr}};
}

const UnitSearch& SearchField::Search() {
    if (search_ == nullptr) {
        search_ = std::make_unique<UnitSearch>(sheet_.Data().pages, [](const CategoryPage& category) {
            return ToStdString(TranslatedCategoryName(category));
        });
        search_->AddUnitNames(TranslatedUnitNames(sheet_.Data().pages, app_.UnitNames()));
    }
    return *search_;
}

void SearchField::Focus() {
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
}

void SearchField::Leave() {
    list_->hide();
    edit_->clear();
    search_.reset();
    resolver_.reset();
    if (CategoryPageWidget* page = sheet_.ActivePage(); page != nullptr && page->ValueBox() != nullptr)
        page->ValueBox()->setFocus(Qt::OtherFocusReason);
}

void SearchField::AddRow(const QString& text, Row row) {
    // The rows of the last keystroke are reused: relabelling an item costs
    // less than making a new one.
    const int at = static_cast<int>(rows_.size());
    if (at < list_->count()) {
        list_->item(at)->setText(text);
        list_->item(at)->setToolTip(QString());
    } else {
        list_->addItem(text);
    }
    rows_.push_back(std::move(row));
}

void SearchField::Update() {
    rows_.clear();
    const QString text = edit_->text();
    if (text.trimmed().isEmpty()) {
        list_->clear();
        list_->hide();
        return;
    }
    const std::string typed = ToStdString(text);
    const SearchLimits limits{rowLimit, app_.settings.showPrefixes != 0};
    const UnitSearch& search = Search();
    if (auto quantity = QuantityQuestion(typed)) AddRow(quantity->first, {SearchHit{}, quantity->second});
    std::vector<SearchHit> hits = search.Find(typed, limits);
    if (hits.empty() && rows_.empty()) {
        AddRow(tr("Nothing matches \"%1\".").arg(text.trimmed()), {});
        hits = search.Suggestions(typed, suggestionCount, limits);
        if (hits.empty()) hits = WordSuggestions(search, typed, limits);
    }
    for (SearchHit& hit : hits) {
        QString line = hit.unit != nullptr ? ShownUnitName(&app_.UnitNames(), *hit.unit) : ToQString(hit.name);
        const QString toolTip = hit.unit != nullptr ? EnglishNamesToolTip(&app_.UnitNames(), *hit.unit) : QString();
        if (hit.unit == nullptr)
            line = tr("%1 (category)").arg(line);
        else if (!hit.abbreviation.empty() && hit.abbreviation != hit.name)
            line = tr("%1  %2  \u2014 %3").arg(line, ToQString(hit.abbreviation), TranslatedCategoryName(*hit.category));
        else
            line = tr("%1  \u2014 %2").arg(line, TranslatedCategoryName(*hit.category));
        if (hit.kind == MatchKind::Suggestion) line = tr("Did you mean: %1").arg(line);
        AddRow(line, {std::move(hit), std::nullopt});
        if (!toolTip.isEmpty()) list_->item(static_cast<int>(rows_.size()) - 1)->setToolTip(toolTip);
    }
    while (list_->count() > static_cast<int>(rows_.size())) delete list_->takeItem(list_->count() - 1);
    // The first row that leads somewhere is current, so Enter takes it.
    list_->scrollToTop();
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if ((r.question && r.question->category != nullptr) || r.hit.category != nullptr) {
            list_->setCurrentRow(row);
            break;
        }
    }
    PlaceList();
    if (list_->isHidden()) {
        list_->show();
        list_->raise();
    }
}

void SearchField::PlaceList() {
    QWidget* over = list_->parentWidget();
    const QPoint below = mapTo(over, QPoint(0, height()));
    const int rows = std::min(visibleRows, std::max(1, list_->count()));
    const int rowHeight = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : fontMetrics().height() + 4;
    const int height = std::min(rows * rowHeight + 2 * list_->frameWidth(), over->height() - below.y());
    const QRect place(below.x(), below.y(), width(), std::max(height, rowHeight));
    if (list_->geometry() != place) list_->setGeometry(place);
}

void SearchField::Activate(int row, bool asTo) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const Row chosen = rows_[static_cast<std::size_t>(row)];
    const CategoryPage* category = chosen.question ? chosen.question->category : chosen.hit.category;
    if (category == nullptr) return;
    const int tab = sheet_.TabOf(*category);
    CategoryPageWidget* page = sheet_.PageAt(tab);
    if (page == nullptr) return;
    Leave();
    sheet_.ActivatePage(tab);
    page->EnsureCreated();
    if (chosen.question) {
        page->GoToUnit(*chosen.question->from);
        page->SelectToUnit(*chosen.question->to);
        page->SetValueText(chosen.question->value);
        page->Convert();
    } else if (chosen.hit.unit != nullptr) {
        if (asTo)
            page->SelectToUnit(*chosen.hit.unit);
        else
            page->GoToUnit(*chosen.hit.unit);
    }
    // A page built just now shows its controls from the event loop; the
    // focus can go to its Value box once that has happened.
    page->Settle();
    QLineEdit* value = page->ValueBox();
    value->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, value, [value] { value->setFocus(Qt::OtherFocusReason); });
}

bool SearchField::OpenQuestion(const QString& question, bool copy) {
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->setText(question);
    const auto row = std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.question.has_value(); });
    // A row that leads to no page (an answer in a composed unit, or of
    // arithmetic) is answered as the launchers answer it.
    if (row == rows_.end() || row->question->category == nullptr) return OpenAnswer(ToStdString(question), copy);
    const CategoryPage* category = row->question->category;
    Activate(static_cast<int>(row - rows_.begin()), false);
    CategoryPageWidget* page = sheet_.PageAt(sheet_.TabOf(*category));
    if (copy && page != nullptr) page->CopyAnswer();
    return true;
}

bool SearchField::OpenAnswer(const std::string& question, bool copy) {
    // A question no row of the list can show ("175 cm ft;in": a mixed
    // answer) is answered as the desktop's search answered it, and the page
    // shows its quantity in the first answer unit.
    std::vector<kestu::QuestionAnswer> answers;
    {
        QuestionReading reading(Resolver(), app_.Converter());
        answers = AnswerReadings(reading, app_.Capture(), question, 1);
    }
    if (answers.empty() || answers[0].category == nullptr) return false;
    const kestu::QuestionAnswer& answer = answers[0];
    // An answer of arithmetic names no pair of units a page could show: it
    // is only copied.
    if (answer.from == nullptr && answer.to == nullptr) {
        if (copy) QApplication::clipboard()->setText(ToQString(answer.answer));
        return true;
    }
    const int tab = sheet_.TabOf(*answer.category);
    CategoryPageWidget* page = sheet_.PageAt(tab);
    if (page == nullptr) return false;
    Leave();
    sheet_.ActivatePage(tab);
    page->EnsureCreated();
    if (answer.from != nullptr) page->GoToUnit(*answer.from);
    if (answer.to != nullptr) page->SelectToUnit(*answer.to);
    page->SetValueText(answer.quantity);
    page->Convert();
    if (copy) QApplication::clipboard()->setText(ToQString(answer.answer));
    page->ValueBox()->setFocus(Qt::OtherFocusReason);
    return true;
}

void SearchField::OpenSearch(const QString& text) {
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->setText(text);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusIn) {
        // The database may have changed while the focus was elsewhere: the
        // index and the rows are made afresh.
        search_.reset();
        resolver_.reset();
        if (!edit_->text().isEmpty()) Update();
    }
    if (watched == edit_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        list_->hide();
        list_->clear();
        rows_.clear();
    }
    if (watched != edit_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (list_->count() == 0) return true;
        const int step = key->key() == Qt::Key_Down ? 1 : -1;
        const int row = std::clamp(list_->currentRow() + step, 0, list_->count() - 1);
        list_->setCurrentRow(row);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Activate(list_->currentRow(), (key->modifiers() & Qt::AltModifier) != 0);
        return true;
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

}  // namespace kestu
