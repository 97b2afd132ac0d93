// The batch command: converts the lines of standard input, one bare answer per line.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <unistd.h>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/quantity_question.h"
#include "conversion/input_number.h"
#include "conversion/number_format.h"
#include "platform/string_table.h"

namespace kestu {

namespace {

constexpr std::size_t readBlock = 1 << 16;
constexpr std::size_t outputBlock = 1 << 16;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits "VALUE FROM TO" into its three fields. With a tab in the line the
// fields are separated by tabs, so that unit names may hold blanks;
// otherwise by blanks, a field in double quotes keeping its blanks.
bool SplitFields(std::string_view line, std::string_view (&fields)[3]) {
    std::size_t count = 0;
    if (line.find('\t') != std::string_view::npos) {
        for (;;) {
            const std::size_t tab = line.find('\t');
            if (count == 3) return false;
            fields[count++] = TrimLine(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        return count == 3;
    }
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        if (count == 3) return false;
        std::size_t start = i;
        std::size_t end = 0;
        // A mixed number is one VALUE: "3 5/8 in mm".
        const std::optional<QuantityNumber> number = count == 0 ? ReadQuantityFraction(line.substr(i)) : std::nullopt;
        if (number && (i + number->length == line.size() || line[i + number->length] == ' ')) {
            i += number->length;
            fields[count++] = line.substr(start, i - start);
            continue;
        }
        if (line[i] == '"') {
            start = i + 1;
            end = line.find('"', start);
            if (end == std::string_view::npos) return false;
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
            end = i;
        }
        fields[count++] = line.substr(start, end - start);
    }
    return count == 3;
}

// Converts line after line. Each distinct FROM and TO is looked up once; for
// two plain factor units the factor values are taken once as well, since
// the database cannot change during a run, and each line then costs one
// reading, one multiplication, one division and one formatting. Units with
// expressions, named values and factors that report errors go through the
// converter for every line, as the desktop program would.
class BatchConverter {
public:
    BatchConverter(CliSession& session, bool json) : session_(session), json_(json) {}

    // Takes the pair found for every line. False after printing why.
    bool FixPair(const std::string& from, const std::string& to, PairLookup lookup,
                 const UnitPair& pair) {
        fixedEntry_ = Describe(from, to, lookup, pair, 0);
        fixed_ = &fixedEntry_;
        if (fixed_->lookup == PairLookup::Found) return true;
        PrintError(fixed_->error);
        session_.HintAtRates(from, to);
        return false;
    }

    // Reads every line as a quantity and answers it in `to`.
    void FixAnswerUnits(const std::string& to) { fixedTo_ = to; }

    // Reads standard input to its end; returns the exit status.
    int Run() {
        std::string pending;
        char block[readBlock];
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
            if (got < 0) {
                if (errno == EINTR) continue;
                Flush();
                PrintError("cannot read standard input");
                return exitFailure;
            }
            if (got == 0) break;
            std::string_view data(block, static_cast<std::size_t>(got));
            // A line cut by the end of the block waits in `pending` for its rest.
            if (!pending.empty()) {
                const std::size_t newline = data.find('\n');
                if (newline == std::string_view::npos) {
                    pending.append(data);
                    continue;
                }
                pending.append(data.substr(0, newline));
                ConvertLine(pending);
                pending.clear();
                data.remove_prefix(newline + 1);
            }
            for (;;) {
                const std::size_t newline = data.find('\n');
                if (newline == std::string_view::npos) break;
                ConvertLine(data.substr(0, newline));
                data.remove_prefix(newline + 1);
            }
            pending.assign(data);
            // A short read means the input paused: a program that feeds one
            // line at a time gets its answer before it sends the next.
            if (static_cast<std::size_t>(got) < sizeof block) Flush();
            // Answers that can no longer be written end the run; main says why.
            if (std::ferror(stdout)) return exitFailure;
        }
        if (!pending.empty()) ConvertLine(pending);
        Flush();
        return failed_ ? exitFailure : exitSuccess;
    }

private:
    struct PairEntry {
        PairLookup lookup = PairLookup::Found;
        UnitPair pair;
        std::string error;
        bool plainFactors = false;  // both numeric, by factor, and their factors evaluate
        double fromFactor = 1.0;
        double toFactor = 1.0;
    };

    const PairEntry& Resolve(const std::string& from, const std::string& to, std::size_t line) {
        key_.assign(from);
        key_ += '\0';
        key_ += to;
        auto found = pairs_.find(key_);
        if (found != pairs_.end()) return found->second;

        UnitPair pair;
        const PairLookup lookup = session_.FindPair(from, to, pair);
        return pairs_.emplace(key_, Describe(from, to, lookup, pair, line)).first->second;
    }

    // The entry of a looked-up pair, with its factor values when both units
    // are plain factor units.
    PairEntry Describe(const std::string& from, const std::string& to, PairLookup lookup,
                       const UnitPair& pair, std::size_t line) {
        PairEntry entry;
        entry.lookup = lookup;
        entry.pair = pair;
        if (entry.lookup == PairLookup::Found) session_.NoteCurrencyAnswer(entry.pair);
        if (entry.lookup != PairLookup::Found) {
            entry.error = CliSession::PairError(entry.lookup, pair, from, to);
        } else if (entry.pair.from->numeric != 0 && entry.pair.to != nullptr &&
                   entry.pair.to->numeric != 0 && entry.pair.from->useExpressions == 0 &&
                   entry.pair.to->useExpressions == 0) {
            // A factor that reports an error is left to the converter, which
            // reports it again on every line that uses it.
            SetLinePrefix(line);
            const int shown = session_.messages.count;
            UnitConverter& converter = session_.converter;
            entry.fromFactor = converter.GetFactorValue(*entry.pair.from);
            entry.toFactor = converter.GetFactorValue(*entry.pair.to);
            entry.plainFactors = session_.messages.count == shown;
        }
        return entry;
    }

    void ConvertLine(std::string_view raw) {
        ++lineNumber_;
        const std::string_view line = TrimLine(raw);
        if (line.empty()) {
            // A blank line has no answer; its empty line keeps the answers in
            // step with the input lines. A JSON answer names its line instead.
            if (!json_) out_ += '\n';
            return;
        }
        if (!fixedTo_.empty()) {
            AskQuantity(line);
            return;
        }
        std::string_view value = line;
        const PairEntry* entry = fixed_;
        if (entry == nullptr) {
            std::string_view fields[3];
            if (!SplitFields(line, fields)) {
                if (!AskIfQuestion(line)) Fail("expected \"VALUE FROM TO\"");
                return;
            }
            value = fields[0];
            // A batch mostly repeats one pair: the pair of the line before,
            // when it converted, is taken without another lookup.
            if (lastEntry_ != nullptr && fields[1] == from_ && fields[2] == to_) {
                entry = lastEntry_;
                ConvertFound(*entry, value);
                return;
            }
            lastEntry_ = nullptr;
            from_.assign(fields[1]);
            to_.assign(fields[2]);
            if (to_.find(';') != std::string::npos) {
                SetLinePrefix(lineNumber_);
                Report(Questions().AskValue(value, from_, to_, true, false), value);
                return;
            }
            const int shown = session_.messages.count;
            entry = &Resolve(from_, to_, lineNumber_);
            if (entry->lookup != PairLookup::Found) {
                // "5ft to cm" splits into three fields too.
                if (!AskIfQuestion(line)) Fail(entry->error);
                return;
            }
            // A factor that failed while the pair was looked up has been
            // reported for this line already.
            if (session_.messages.count != shown) {
                FailedLine();
                return;
            }
            lastEntry_ = entry;
        }
        ConvertFound(*entry, value);
    }

    void ConvertFound(const PairEntry& entry, std::string_view value) {
        if (entry.plainFactors) {
            ConvertPlain(entry, value);
        } else {
            ConvertThroughEngine(entry, value);
        }
        if (out_.size() >= outputBlock) Flush();
    }

    // The arithmetic of SetInput followed by FormatQuantity with a bare
    // number, on factor values taken once.
    void ConvertPlain(const PairEntry& entry, std::string_view value) {
        const FormatOptions& format = session_.format;
        const InputNumber number = ReadInputNumber(value, format);
        if (const int message = InputNumberMessage(number); message != 0) {
            SetLinePrefix(lineNumber_);
            session_.messages.ShowMessage(StringText(message), MessageButtons::Ok, MessageIcon::Stop);
            FailedLine();
            return;
        }
        const double base = entry.fromFactor * number.value;
        const double answer = base / entry.toFactor;
        if (const std::optional<std::string> range = AnswerRangeError(base, answer, *entry.pair.to)) {
            SetLinePrefix(lineNumber_);
            session_.messages.ShowMessage(*range, MessageButtons::Ok, MessageIcon::Stop);
            FailedLine();
            return;
        }
        const std::string text = entry.pair.to->fixedDecimals >= 0 && format.useFixedDecimals != 0
                                     ? FormatFixedDecimals(answer, entry.pair.to->fixedDecimals,
                                                           format.significantDigits, format)
                                     : FormatNumber(answer, format.significantDigits, format);
        if (json_) {
            AppendJsonAnswer(value, answer, text);
            return;
        }
        out_ += text;
        out_ += '\n';
    }

    void ConvertThroughEngine(const PairEntry& entry, std::string_view value) {
        if (entry.pair.from->numeric == 0) {
            if (json_) {
                AppendJsonAnswer(value, std::nullopt, CliSession::NamedValueAnswer(entry.pair));
                return;
            }
            out_ += CliSession::NamedValueAnswer(entry.pair);
            out_ += '\n';
            return;
        }
        SetLinePrefix(lineNumber_);
        const int shown = session_.messages.count;
        UnitConverter& converter = session_.converter;
        value_.assign(value);
        if (!converter.SetInput(*entry.pair.from, value_)) {
            FailedLine();
            return;
        }
        const std::string answer = converter.FormatQuantity(*entry.pair.to, true, false);
        if (session_.messages.count != shown || answer.empty()) {
            FailedLine();
            return;
        }
        if (const std::optional<std::string> range = AnswerRangeError(converter, *entry.pair.to, answer)) {
            session_.messages.ShowMessage(*range, MessageButtons::Ok, MessageIcon::Stop);
            FailedLine();
            return;
        }
        if (json_) {
            const std::optional<double> number = converter.GetValueInUnit(*entry.pair.to);
            if (session_.messages.count != shown || !number) {
                FailedLine();
                return;
            }
            AppendJsonAnswer(value, number, answer);
            return;
        }
        out_ += answer;
        out_ += '\n';
    }

    // The questions are answered on the loaded database, made when a line
    // first needs them; RunBatch has made sure there is a resolver.
    QuantityQuestions& Questions() {
        if (!questions_) {
            std::string error;
            questions_ = std::make_unique<QuantityQuestions>(session_, *session_.Resolver(error));
            questions_->SetValuesWanted(json_);
        }
        return *questions_;
    }

    // A line that a question word splits is answered as a question; false,
    // with nothing done, for any other.
    bool AskIfQuestion(std::string_view line) {
        SetLinePrefix(lineNumber_);
        const std::optional<QuantityOutcome> outcome = Questions().AskIfQuestion(line, true, false);
        if (!outcome) return false;
        Report(*outcome, line);
        return true;
    }

    void AskQuantity(std::string_view line) {
        SetLinePrefix(lineNumber_);
        Report(Questions().AskQuantity(line, fixedTo_, true, false), line);
    }

    // The answer line of a question, or its failure.
    void Report(const QuantityOutcome& outcome, std::string_view line) {
        if (outcome.status == exitSuccess && json_) {
            AppendJsonAnswer(line, outcome.value, outcome.answer, &outcome.parts);
        } else if (outcome.status == exitSuccess) {
            out_ += outcome.answer;
            out_ += '\n';
        } else if (!outcome.error.empty()) {
            Fail(outcome.error);
        } else {
            FailedLine();
        }
        if (out_.size() >= outputBlock) Flush();
    }

    // Runs for every line converted through the engine, so the prefix is
    // written into its kept buffer.
    void SetLinePrefix(std::size_t line) {
        std::string& prefix = session_.messages.prefix;
        prefix.clear();
        if (line == 0) return;
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof digits, line).ptr;
        prefix.append("line ").append(digits, static_cast<std::size_t>(end - digits)).append(": ");
    }

    void Fail(const std::string& message) {
        SetLinePrefix(lineNumber_);
        session_.messages.ShowMessage(message, MessageButtons::Ok, MessageIcon::None);
        FailedLine();
    }

    // A failed line gets an empty answer line, so that the answers stay in
    // step with the input lines.
    void FailedLine() {
        failed_ = true;
        if (json_) {
            JsonWriter json;
            json.BeginObject().Key("line").Integer(static_cast<long long>(lineNumber_));
            json.Key("error").BeginObject();
            json.Key("message").String(TakeJsonErrors());
            json.Key("status").Integer(exitFailure);
            json.EndObject().EndObject();
            out_ += json.Text();
        }
        out_ += '\n';
    }

    // One line of JSON Lines: the input line's number, its VALUE, the value
    // in TO (null for a named value) and the answer as the text shows it.
    void AppendJsonAnswer(std::string_view input, std::optional<double> number, const std::string& answer,
                          const std::vector<QuantityOutcome::Part>* parts = nullptr) {
        JsonWriter json;
        json.BeginObject().Key("line").Integer(static_cast<long long>(lineNumber_));
        json.Key("input").String(input);
        json.Key("value");
        if (number) {
            json.Number(*number);
        } else {
            json.Null();
        }
        json.Key("answer").Strings(AnswerLines(answer));
        if (parts != nullptr && !parts->empty()) {
            json.Key("parts").BeginArray();
            for (const QuantityOutcome::Part& part : *parts)
                json.BeginObject().Key("unit").String(part.unit).Key("value").Number(part.value).Key("text").String(part.text).EndObject();
            json.EndArray();
        }
        json.EndObject();
        out_ += json.Text();
        out_ += '\n';
    }

    void Flush() {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        FlushOutput();
        out_.clear();
    }

    CliSession& session_;
    const bool json_;
    const PairEntry* fixed_ = nullptr;
    std::unordered_map<std::string, PairEntry> pairs_;
    // The entry of the last line's pair (from_, to_) when that line found
    // it; the map's entries keep their addresses.
    const PairEntry* lastEntry_ = nullptr;
    std::string key_;
    std::string from_;
    std::string to_;
    std::string value_;
    std::string out_;
    std::size_t lineNumber_ = 0;
    bool failed_ = false;
    PairEntry fixedEntry_;
    std::string fixedTo_;
    std::unique_ptr<QuantityQuestions> questions_;
};

// With --json the lines themselves carry their errors: no error object follows.
int RunToEnd(BatchConverter& batch, const CliOptions& options) {
    const int status = batch.Run();
    if (options.json) MarkJsonAnswered();
    return status;
}

}  // namespace

int RunBatch(const CliOptions& options) {
    // Batch answers are bare numbers without grouping, whatever the settings.
    CliOptions batchOptions = options;
    batchOptions.noGrouping = true;
    CliSession session(batchOptions);
    BatchConverter batch(session, options.json);
    if (options.arguments.size() == 2) {
        // With one pair for every line, only the categories that can hold
        // it are read, as for a single conversion.
        UnitPair pair;
        PairLookup lookup = PairLookup::Found;
        if (!session.LoadAndFindPair(options.arguments[0], options.arguments[1], pair, lookup))
            return exitDatabase;
        if (!batch.FixPair(options.arguments[0], options.arguments[1], lookup, pair)) return exitUsage;
        return RunToEnd(batch, options);
    }
    if (!session.LoadDatabase()) return exitDatabase;
    // An unknown --category ends the run before any line; the resolver's
    // index itself is built only when a line needs more than names as
    // written (a few milliseconds a run otherwise).
    std::string error;
    if (!session.CategoryKnown(error)) {
        PrintError(error);
        return exitUsage;
    }
    if (options.arguments.size() == 1) batch.FixAnswerUnits(options.arguments[0]);
    return RunToEnd(batch, options);
}

}  // namespace kestu
