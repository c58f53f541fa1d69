#pragma once
// The main window: the number field, the owner-drawn result list with its icon column and
// header, the decorative picture and the four command buttons.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/Date.h"
#include "core/Result.h"
#include "profile/ProfileValues.h"
#include "profile/ResultRows.h"

class QDialog;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPainter;
class QPixmap;
class QPushButton;
class QRect;

namespace tavrix::core {
class Clock;
class DateSettingsSource;
}  // namespace tavrix::core
namespace tavrix::ui {
class Announcer;
class Prompts;
}  // namespace tavrix::ui

namespace tavrix::mainwindow {

class PictureLabel;
class ResultListModel;
class ResultRowDelegate;

// What the window needs from outside, replaceable in tests.
struct Services {
    ui::Prompts& prompts;
    const core::Clock& clock;
    const core::DateSettingsSource& dateSettings;
    std::function<int()> screenWidth;  // the primary screen's width in pixels
};

// The windows the buttons show, created by start-up after this one.
struct OtherWindows {
    QDialog* about = nullptr;
    QDialog* generator = nullptr;
    QDialog* names = nullptr;
};

class TZodForm : public QWidget {
  public:
    explicit TZodForm(const Services& services, QWidget* parent = nullptr);
    ~TZodForm() override;

    void SetOtherWindows(const OtherWindows& windows) { windows_ = windows; }

    // Controls, named as the window's design names them.
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* MaskEdit1;
    QLabel* Label3;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button1;
    QFrame* Bevel2;
    QHeaderView* Header1;
    QListWidget* ListBox2;
    QListView* ListBox1;
    QFrame* Bevel1;
    PictureLabel* Image1;
    // The result list's context menu: copy the profile, show the biorhythm chart.
    QMenu* ListBox1Menu;
    // Tells screen readers of a new profile, which the focus does not move to.
    ui::Announcer* Announcer1;

    // The 50 x 50 picture `index` of the image list (drawn on first use), rendered for a screen
    // of the given device pixel ratio.
    const QPixmap& ImageList1(int index, qreal devicePixelRatio = 1.0);

    void MaskEdit1Change();
    void ResetResults();
    // Replaces the list's rows with those of these entries.
    void ShowEntries(const profile::ResultEntries& entries);
    // The rows the list shows.
    const ResultListModel& Rows() const { return *rows_; }
    // The person the list and the icons show, if any.
    const std::optional<profile::ProfileValues>& Shown() const { return shown_; }

    // The shown person's profile as the text report's lines, to the clipboard (UTF-8).
    void CopyProfile();
    // The biorhythm chart of the shown person for the month the list shows.
    void ShowBiorhythm();
    // A double click on a row: the critical days' rows open the chart.
    void ListBox1DblClick(int index);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    void ListBox1DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);
    int ListBox2MeasureItem(int index) const;
    void ListBox2DrawItem(QPainter& canvas, int index, const QRect& rect);
    void FormResize();
    void Header1Sizing();

    void Image1MouseMove(int x, int y);
    void Image1MouseDown(Qt::MouseButton button, int x, int y);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void FormCreate();
    void CreateNumberRow();
    void CreateButtons();
    void CreateResultList();
    void CreatePicture();
    void SetTabOrder();
    void ConnectHandlers();
    void ClearSelection();
    // Tells screen readers that the current entry has the focus.
    void TellCurrentEntry();
    // The person whose sign and sex the icons show and whose profile the menu copies.
    void ShowPerson(profile::ProfileValues values);
    // The icons' accessible names, from what they show.
    void NameIcons();
    // The new profile's birth date and sign, read out by screen readers.
    void AnnouncePerson(const profile::ProfileValues& values);
    // A refused number: its message (none for settings that cannot be read), the list emptied;
    // a day beyond its month's end keeps these entries (its birth date) and shows an error.
    void ShowRefusal(const core::Refusal& refusal, const profile::ResultEntries& entries);
    void Guarded(const std::function<void()>& handler);

    Services services_;
    OtherWindows windows_;
    ResultListModel* rows_ = nullptr;
    ResultRowDelegate* rowDelegate_ = nullptr;
    std::vector<std::optional<QPixmap>> images_;
    qreal imagesRatio_ = 1.0;  // the ratio images_ are rendered for
    // The person the list and the icons show, computed for its `today`; nothing while they show
    // no person (after a refusal the icons stay blank instead of showing the previous one).
    std::optional<profile::ProfileValues> shown_;
};

}  // namespace tavrix::mainwindow
