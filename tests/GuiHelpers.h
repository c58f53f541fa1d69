#pragma once
// What the window tests share: the main window driven with a prompts recorder as a user drives
// it, dialogs that only count their showings, and waiting for what the event loop does.

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>

#include "PromptsRecorder.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ResultEntryModel.h"
#include "mainwindow/ResultListModel.h"

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tavrix::test {

// Runs the event loop until `done` holds; false when `ms` milliseconds pass first.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

// The main window, shown and active, on 10 March 2005.
struct MainWindowUnderTest {
    PromptsRecorder prompts;
    core::FixedClock clock{core::Date{2005, 3, 10}};
    core::FixedDateSettings dateSettings;
    mainwindow::TZodForm form{{prompts, clock, dateSettings, [] { return 1024; }}};

    MainWindowUnderTest() {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Key by key into whatever has the focus in the field.
    void Type(const std::string& digits) {
        for (char c : digits) QTest::keyClick(form.MaskEdit1, c);
    }
    // Where the list shows row `row` of Rows(), in its viewport: a part of its entry's item.
    QRect RowRect(int row) const {
        const QAbstractItemModel& entries = *form.ListBox1->model();
        for (int e = 0; e < entries.rowCount(); ++e) {
            const QModelIndex entry = entries.index(e, 0);
            const int first = entry.data(mainwindow::ResultEntryModel::FirstRowRole).toInt();
            const int span = entry.data(mainwindow::ResultEntryModel::RowSpanRole).toInt();
            if (row < first || row >= first + span) continue;
            const QRect item = form.ListBox1->visualRect(entry);
            return {item.left(), item.top() + (row - first) * 16, item.width(), 16};
        }
        return {};
    }
    // The first row of the list, "label|value"; empty when there is none.
    QString FirstRow() const {
        const auto& rows = form.Rows();
        return rows.rowCount() == 0 ? QString() : rows.Label(0) + QLatin1Char('|') + rows.Value(0);
    }
};

// A window that counts its showings and closes itself as soon as it is shown.
class CountingDialog final : public QDialog {
  public:
    int shown = 0;

  protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        ++shown;
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

}  // namespace tavrix::test
