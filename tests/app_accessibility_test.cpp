// What a screen reader is told: the names of the controls and the rows of the result list.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "GuiHelpers.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"

using tavrix::test::MainWindowUnderTest;

namespace {

QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The text of the label that names the control.
QString LabelOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) return QStringLiteral("<none>");
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return {};
}

}  // namespace

TEST(Accessibility, TheMainWindowsControlsHaveBulgarianNames) {
    MainWindowUnderTest w;
    const std::pair<QObject*, const char*> cases[] = {
        {w.form.MaskEdit1, "ЕГН"},        {w.form.Button2, "Запиши ..."},
        {w.form.Button3, "Генератор"},    {w.form.Button4, "Имена"},
        {w.form.Button1, "Инфо"},         {w.form.ListBox1, "Резултат"},
        {w.form.ListBox2, "Зодия и пол"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(NameOf(control), QString::fromUtf8(name)) << name;
}

// Each row reads "label: value"; a row that continues the one above (its label empty or blank)
// reads its value alone.
TEST(Accessibility, TheResultRowsReadAsLabelAndValue) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.form.ListBox1);
    ASSERT_NE(list, nullptr);
    const auto& rows = w.form.Rows();
    ASSERT_EQ(list->childCount(), rows.rowCount());
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Рожденна дата: 15, Февруари, 1980 г.");
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Пол: Жена");
    int continuations = 0;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const bool continuation = rows.Label(i).trimmed().isEmpty();
        const QString expected =
            continuation ? rows.Value(i) : rows.Label(i) + QStringLiteral(": ") + rows.Value(i);
        continuations += continuation;
        EXPECT_EQ(list->child(i)->text(QAccessible::Name), expected) << i;
    }
    EXPECT_GT(continuations, 10);  // the long values were read too
    // The row of "Хороскопи" goes on in a continuation row, read without a label.
    EXPECT_EQ(rows.Label(6), "Хороскопи");
    ASSERT_TRUE(rows.Label(7).isEmpty());
    EXPECT_EQ(list->child(7)->text(QAccessible::Name), rows.Value(7));
}

// The fields of the other windows are named as the labels above them.
TEST(Accessibility, TheFieldsOfTheOtherWindowsAreNamedByTheirLabels) {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedDateSettings settings;
    tavrix::generator::TGenForm gen(prompts, settings, [](const QString&) {});
    tavrix::names::TNameForm names;
    const std::pair<QObject*, const char*> cases[] = {
        {gen.Edit1, "Ден"},
        {gen.Edit2, "Месец"},
        {gen.Edit3, "Година"},
        {gen.Button1, "Покажи"},
        {gen.RadioButton1, "мъж"},
        {gen.RadioButton2, "жена"},
        {gen.Memo1, "Възможни ЕГН-та"},
        {names.Memo1, "Произход/Значение"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(NameOf(control), QString::fromUtf8(name)) << name;
    // A drop-down list reads its choice as its name; its label comes by a relation.
    EXPECT_EQ(LabelOf(gen.ComboBox1), "Област:");
    EXPECT_EQ(LabelOf(names.ComboBox1), "Име:");
}
