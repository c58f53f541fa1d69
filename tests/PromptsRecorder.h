#pragma once
// A Prompts that records what the windows show and answers from a script, for tests.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "ui/Prompts.h"

namespace tavrix::test {

class PromptsRecorder final : public ui::Prompts {
public:
    QStringList messages;  // every Message, in order
    QStringList errors;    // every Error, in order
    QStringList questions;
    QStringList opened;
    std::deque<bool> yesNoAnswers;                  // consumed in order; No when empty
    std::deque<QString> saveAnswers;  // consumed in order; an empty name, or none left, cancels

    void Message(const QString& text) override { messages.append(text); }
    void Error(const QString& text) override { errors.append(text); }
    bool YesNo(const QString& text) override {
        questions.append(text);
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    QStringList saveTitles;     // every save dialog's title
    QStringList saveSuggested;  // and its proposed name
    int saveFilter = 0;         // the filter the next save dialog "chooses"

    std::optional<QString> SaveFileName(const QString& title, const QString& suggested,
                                        const QStringList&, int* chosenFilter) override {
        saveTitles.append(title);
        saveSuggested.append(suggested);
        if (chosenFilter) *chosenFilter = saveFilter;
        if (saveAnswers.empty()) return std::nullopt;
        const QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        if (answer.isEmpty()) return std::nullopt;
        return answer;
    }
    void Open(const QString& fileOrUrl) override { opened.append(fileOrUrl); }
    void Clear() {
        messages.clear();
        errors.clear();
        questions.clear();
        opened.clear();
    }
};

}  // namespace tavrix::test
