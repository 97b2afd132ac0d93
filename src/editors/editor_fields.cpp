// Length limits, sorted list entries and the unchanged-field rule of the editors.
// SPDX-FileCopyrightText: 2026 The KestuConvert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/editor_fields.h"

#include <QWidget>

#include "platform/qt/list_collator.h"
#include "platform/qt/qt_text.h"
#include "platform/string_table.h"

namespace kestu {
namespace {

constexpr int tooManyCharacters = 61716;

}  // namespace

int CharacterCount(const std::string& text) {
    // Every byte that does not continue a UTF-8 sequence starts a character.
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool CheckFieldLength(const std::string& text, int limit, MessageDisplay& messages,
                      QWidget* field) {
    if (CharacterCount(text) <= limit) return true;
    messages.ShowMessage(FillArgument(StringText(tooManyCharacters), std::to_string(limit)),
                         MessageButtons::Ok, MessageIcon::Exclamation);
    if (field != nullptr) field->setFocus();
    return false;
}

void RefuseField(int id, MessageDisplay& messages, QWidget* field) {
    messages.ShowMessage(StringText(id), MessageButtons::Ok, MessageIcon::None);
    if (field != nullptr) field->setFocus();
}

std::string LoadedText::Take(const QString& now) const {
    return now == shown ? stored : ToStdString(now);
}

int CompareListTexts(const QString& a, const QString& b) {
    return ListCollator().compare(a, b);
}

int SortedPlace(const QComboBox* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (CompareListTexts(list->itemText(i), text) > 0) return i;
    return list->count();
}

int AddSortedText(QComboBox* list, const QString& text) {
    const int index = SortedPlace(list, text);
    list->insertItem(index, text);
    return index;
}

}  // namespace kestu
