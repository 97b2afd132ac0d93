// The history of conversions in the desktop program: recording, and the History window.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QDialog>

#include "database/file_operations.h"
#include "history/history_file.h"

class QLineEdit;
class QTableView;

namespace kestu {

class ConverterApp;
struct ShownConversion;

// The program's history: the file in the user's data directory, loaded
// (capped and repaired) at start, and the entries in memory, oldest first.
class ConversionHistory {
public:
    explicit ConversionHistory(ConverterApp& app);

    // Reads the file; a damaged part kept aside is reported in the status
    // bar by the caller through KeptAside.
    void Load();
    const std::string& KeptAside() const { return keptAside_; }
    // Adds a conversion the user stayed with, unless the history is off or
    // it repeats the newest entry.
    void Record(const ShownConversion& shown);
    const std::vector<HistoryEntry>& Entries() const { return entries_; }
    // Takes the entries at these positions (of Entries) away, or all of
    // them; false, with the entries as they were, when the file cannot be
    // written.
    bool Remove(std::vector<std::size_t> positions);
    bool Clear();

private:
    ConverterApp& app_;
    LocalFileOperations files_;
    HistoryFile file_;
    std::vector<HistoryEntry> entries_;
    std::string keptAside_;
};

// The entries newest first, those that hold the filter text (ignoring
// case) anywhere in their fields.
class HistoryModel : public QAbstractTableModel {
public:
    HistoryModel(const std::vector<HistoryEntry>& entries, QObject* parent);

    // Takes the entries again after a change.
    void Reload();
    void SetFilter(const QString& text);
    // The position in the history's entries of row `row`.
    std::size_t EntryOf(int row) const { return shown_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Apply();

    const std::vector<HistoryEntry>& entries_;
    // Each entry's fields joined and case-folded once, so a keystroke costs
    // one search per entry.
    std::vector<QString> folded_;
    std::vector<std::size_t> shown_;
    QString filter_;
};

// Convert, History... (Ctrl+H): the history newest first with a filter
// field; Enter or a double click goes back to the conversion, Ctrl+C copies
// the rows chosen, Delete removes them, and Clear empties the history
// after a question.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(ConverterApp& app, ConversionHistory& history, QWidget* parent);

    QLineEdit* Filter() const { return filter_; }
    QTableView* View() const { return view_; }
    const HistoryModel& Model() const { return *model_; }
    // The entry chosen when the window closed with Enter or a double click.
    std::optional<HistoryEntry> Chosen() const { return chosen_; }

    void GoBack();
    QString CopyText() const;
    void RemoveSelected();
    void ClearAll();

private:
    std::vector<std::size_t> SelectedEntries() const;

    ConverterApp& app_;
    ConversionHistory& history_;
    QLineEdit* filter_ = nullptr;
    QTableView* view_ = nullptr;
    HistoryModel* model_ = nullptr;
    std::optional<HistoryEntry> chosen_;
};

// The History... command, and the going back to a chosen entry.
void RunHistoryCommand(ConverterApp& app);
// Goes to the entry's page and units and converts its quantity; false when
// the category or a unit is gone.
bool GoToHistoryEntry(ConverterApp& app, const HistoryEntry& entry);

}  // namespace kestu
