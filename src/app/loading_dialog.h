// The window shown while the units database loads.
#pragma once

#include <QDialog>

class QLabel;

namespace kestu {

// Modeless: the program icon at the left, the upper line "Please wait, ..."
// and a two-line progress line that the loader rewrites as it reads.
class LoadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);

    // Replaces the progress line and repaints it at once: the loader runs
    // before the event loop, so a later paint event would come too late.
    void ShowProgressText(const QString& text);

    QString ProgressText() const;

private:
    QLabel* upperLine_;
    QLabel* progressLine_;
};

}  // namespace kestu
