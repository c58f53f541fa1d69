#include "report/Report.h"

#include "astro/SignTable.h"
#include "core/Product.h"
#include "core/Text.h"
#include "profile/NumberEntry.h"

namespace tavrix::report {
namespace {

using profile::Field;
using profile::ProfileValues;

const std::string kRule(100, '-');

std::string HoroscopesText(const ProfileValues& v) {
    std::string text;
    for (std::size_t i = 0; i < v.horoscopes.size(); ++i) {
        if (i > 0) text += ",  ";
        text.append(profile::kHoroscopes[i].name).append(": ").append(v.horoscopes[i]);
    }
    return text;
}

std::string NumbersText(const ProfileValues& v) {
    const auto& r = v.Record();
    return "Планетно - " + std::string(r.PlanetaryNumber) + ", Зодиакално - " +
           std::string(r.ZodiacalNumber) + ", Щастливо - " + std::string(r.LuckyNumbers) +
           ", Лична година - " + std::to_string(v.personalYear);
}

// The value of each field as both formats write it.
std::string ValueOf(const ProfileValues& v, Field field) {
    switch (field) {
        case Field::Age:
            // The report always gives the day count, also below one year.
            return std::to_string(v.ageYears) + " г. (" + std::to_string(v.ageDays) + " дена)";
        case Field::Horoscopes:
            return HoroscopesText(v);
        case Field::Numbers:
            return NumbersText(v);
        case Field::PastLife:
            return v.pastLife ? PastLifeLine(v.pastLife->sentences) : std::string();
        default:
            return profile::FieldText(v, field);
    }
}

}  // namespace

std::string PastLifeLine(const std::array<std::string, pastlife::kPastLifeSentences>& sentences) {
    // Each sentence runs on after a blank, except the profile and the lesson, whose headings
    // already end with one.
    std::string line = sentences[0];
    for (std::size_t i = 1; i < sentences.size(); ++i) {
        const bool afterHeading = i == 4 || i == 6;
        if (!afterHeading) line += ' ';
        line += sentences[i];
    }
    return line;
}

std::string WriteTextReport(const ProfileValues& values, std::string_view now) {
    std::string out;
    out.reserve(16 * 1024);
    out.append("Tavrix ").append(core::VersionText).append("\t\t").append(core::kMakerName);
    out.append("\n").append(kRule).append("\n");
    out.append("ЕГН:\t\t\t").append(values.number.Digits()).append("\n");
    out.append(kRule).append("\n");
    for (const auto& info : profile::kFields)
        out.append(info.label)
            .append(":")
            .append(info.textTabs)
            .append(ValueOf(values, info.field))
            .append("\n");
    out.append(kRule).append("\n\n");
    out.append(now).append("\n");
    return out;
}

std::string WriteHtmlReport(const ProfileValues& values, std::string_view now) {
    std::string out;
    out.reserve(20 * 1024);
    out.append(
        "<html>\n  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n"
        "  <meta http-equiv=\"Content-Language\" content=\"bg\">\n  <title>Pellaston</title>\n");
    out.append("<body bgcolor=\"#f0f0f0\">\n");
    out.append("<!-- Saved on ").append(now).append(" -->\n");
    out.append("<p align=\"center\">\n");
    out.append("<h1 align=\"center\"><font color=\"c02000\">Tavrix ")
        .append(core::VersionText)
        .append("</font></h1>\n");
    out.append("<div align=\"ceneter\">\n");
    out.append(
        "<table border=\"1\" bordercolor=\"008000\" bgcolor=\"#000000\" cellspacing=\"0\" "
        "cellpadding=\"0\" align=\"center\">\n");
    auto row = [&out](int number, std::string_view label, std::string_view value) {
        const std::string_view colour = number % 2 == 1 ? "\"#fffeff\"" : "\"#feffff\"";
        out.append("  <tr>\n");
        out.append("    <td bgcolor=")
            .append(colour)
            .append("><b>")
            .append(label)
            .append("</b></td>\n");
        out.append("    <td bgcolor=").append(colour).append(">").append(value).append("</td>\n");
        out.append("  </tr>\n");
    };
    row(1, "ЕГН", values.number.Digits());
    for (const auto& info : profile::kFields)
        row(static_cast<int>(info.field) + 2, info.label, ValueOf(values, info.field));
    out.append("</table>\n</div>\n");
    out.append("<h6 align=\"center\">Web: <a href=\"")
        .append(core::kMakerHomePage)
        .append("\">")
        .append(core::kMakerHomePage)
        .append("</a><br />\nE-Mail: <a href=\"mailto:")
        .append(core::kMakerEmail)
        .append("\">")
        .append(core::kMakerEmail)
        .append("</a></h6>\n");
    out.append("</p>\n</body>\n</html>");
    return out;
}

core::Result<std::string> ReportFileBytes(std::string_view text) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return core::EncodeWindows1251(crlf);
}

}  // namespace tavrix::report

namespace tavrix::report {

core::Result<ReportFile> ReportFileOf(std::string_view field, ReportFormat format,
                                      const core::Date& today, std::string_view nowText,
                                      const core::DateSettingsSource& settings) {
    auto values = profile::ProfileToSave(field, today, settings);
    if (!values) return values.refusal();
    auto bytes = ReportFileBytes(format == ReportFormat::Html ? WriteHtmlReport(*values, nowText)
                                                              : WriteTextReport(*values, nowText));
    if (!bytes) return bytes.refusal();
    return ReportFile{std::move(*values), std::move(*bytes)};
}

}  // namespace tavrix::report
