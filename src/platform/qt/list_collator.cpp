// The collator of the program's sorted lists.
#include "platform/qt/list_collator.h"

namespace kestu {

const QCollator& ListCollator() {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

}  // namespace kestu
