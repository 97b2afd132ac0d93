// The answers the desktop's launchers show for what is typed in them, on the database of the desktop program.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "conversion/format_options.h"
#include "conversion/interpreter_globals.h"
#include "conversion/unit_converter.h"
#include "database/category_sheet.h"
#include "database/file_locations.h"
#include "database/profile_store.h"
#include "expression/expression_engine.h"
#include "platform/message_capture.h"
#include "quantity/category_metadata.h"
#include "quantity/question_answers.h"
#include "quantity/unit_name_translations.h"
#include "quantity/unit_resolver.h"

namespace kestu {

// One result as both launchers show it.
struct LauncherResult {
    // The result's id: a question that asks exactly this reading, so that a
    // result can be described and opened again from its id alone.
    QString id;
    QString name;         // the answer: "96.560 64 km/h"
    QString description;  // the question as read and its category, with the rates' date for a currency
    QString iconFile;     // the category's icon file; empty for the program's icon
    double relevance = 1.0;
};

// Message display that keeps everything to itself: a launcher has nowhere
// to show a box, and a refused answer simply gives no result.
class SilentMessages : public MessageDisplay {
public:
    MessageAnswer ShowMessage(const std::string&, MessageButtons buttons, MessageIcon) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

// Loads the desktop program's settings, database, category metadata and
// rates once, read only, and answers typed texts through the one question
// reader. Nothing is ever written: not the settings, not the database.
class LauncherAnswers {
public:
    // At most this many results for one text: the readings of an
    // ambiguous name, each its own.
    static constexpr std::size_t resultLimit = 5;

    explicit LauncherAnswers(FileEnvironment environment);
    LauncherAnswers(const LauncherAnswers&) = delete;
    LauncherAnswers& operator=(const LauncherAnswers&) = delete;
    ~LauncherAnswers();

    // Reads the settings, installs the desktop's language and loads the
    // database; false when the database does not load (every text then
    // answers nothing).
    bool Load();

    // The results for `text`; none for a text that is no question.
    std::vector<LauncherResult> Results(std::string_view text);
    // The result whose id is `id`, or nothing when `id` asks no question.
    std::optional<LauncherResult> Result(const QString& id);

    const FileEnvironment& Environment() const { return environment_; }

private:
    LauncherResult Describe(const QuestionAnswer& answer) const;
    QString IconFileOf(const CategoryPage& category) const;

    FileEnvironment environment_;
    SilentMessages silent_;
    MessageCapture capture_{silent_};
    FormatOptions format_;
    ExpressionEngine engine_{capture_};
    InterpreterGlobals globals_;
    std::unique_ptr<UnitConverter> converter_;
    ProfileStore sheetProfile_;
    std::unique_ptr<CategorySheet> sheet_;
    std::optional<CategoryMetadataTable> metadata_;
    std::unique_ptr<UnitResolver> resolver_;
    // The desktop's unit names in other languages: read as names, and the
    // names of the readings in the language in use.
    UnitNameTranslations unitNames_;
    std::unique_ptr<QuestionReading> reading_;
    QString categoryIconFolder_;
};

}  // namespace kestu
