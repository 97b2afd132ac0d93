// Helpers the editors share: length limits, list entries that carry objects, unchanged fields.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QComboBox>
#include <QString>
#include <QVariant>

#include "platform/message_display.h"

class QWidget;

namespace kestu {

// The longest name, abbreviation or list text the database lookups accept.
inline constexpr int maxFieldCharacters = 255;

// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(const std::string& text);

// True when `text` has at most `limit` characters. Otherwise shows "Please
// enter no more than %1 characters." with the limit, moves the focus to
// `field` and returns false.
bool CheckFieldLength(const std::string& text, int limit, MessageDisplay& messages,
                      QWidget* field);

// Shows string `id` as a validation message (OK button, no icon) and moves
// the focus to `field` when one is given.
void RefuseField(int id, MessageDisplay& messages, QWidget* field);

// A field's text as loaded: what the control showed right after loading and
// the stored text it came from. A control may show a text slightly
// differently (a multi-line box turns "\r\n" into one line break), so a field
// the user left alone gives back the stored text unchanged.
struct LoadedText {
    QString shown;
    std::string stored;

    std::string Take(const QString& now) const;
};

// List entries carry the object they stand for.
template <typename T>
void AddEntry(QComboBox* list, const QString& text, T* object) {
    list->addItem(text, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
}
template <typename T>
void InsertEntry(QComboBox* list, int index, const QString& text, T* object) {
    list->insertItem(index, text, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
}
template <typename T>
T* EntryObject(const QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) return nullptr;
    return reinterpret_cast<T*>(list->itemData(index).value<quintptr>());
}

// Compares list texts as a sorted list box does: alphabetically, without
// regard to case. Negative, zero or positive.
int CompareListTexts(const QString& a, const QString& b);

// Where `text` goes in a sorted list: after every entry that compares equal
// or less.
int SortedPlace(const QComboBox* list, const QString& text);
// Adds `text` to a sorted list at its place and returns its index.
int AddSortedText(QComboBox* list, const QString& text);

}  // namespace kestu
