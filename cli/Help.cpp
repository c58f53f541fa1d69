/*
 * Keeps the help of every command in one table and builds both help screens from it. GeneralUsage
 * joins each command's usage block in table order and adds the rules shared by all commands.
 * CommandHelp finds a command by its exact name and returns "Usage:", its usage block and its
 * details. Because the table is the only source of this text, an entry added to kCommands shows up
 * on both screens.
 */
#include "cli/Help.h"

#include <array>

namespace tavrix::cli {
namespace {

// One command's help, split so the general screen can show every usage without the long details.
struct CommandText {
    // Compared whole and case-sensitively with the command word in CommandHelp.
    std::string_view name;
    // Each usage block ends in a line feed, so GeneralUsage joins them with no separator.
    std::string_view usage;    // in the general usage and in the command's help
    // Each non-empty details text begins with a line feed, which leaves a blank line after the
    // usage; an empty one, as for signs, makes the command's help just its usage.
    std::string_view details;  // in the command's help only
};

// The declared count, 6, equals the entries listed; the order here is the order of the general
// usage.
constexpr std::array<CommandText, 6> kCommands{{
    {"check",
     "  tavrix-cli check [--json] [NUMBER...]\n"
     "      Check civil numbers (ЕГН); with no NUMBER, one number per line of standard input.\n"
     "      Prints: NUMBER<TAB>STATUS, and for a valid number also\n"
     "      <TAB>YYYY-MM-DD<TAB>SEX<TAB>REGION.\n"
     "      STATUS: valid, incomplete, bad-check-digit, bad-date, no-such-date.\n"
     "      With --json, one JSON object per line instead (JSON Lines).\n"
     "      Exit status: 0 all valid, 1 any not valid, 2 usage or input/output error.\n",
     "\n"
     "  NUMBER is taken as it comes, blanks around it allowed; a line may end in CR LF.\n"
     "  The echoed NUMBER never holds a tab, a line break or another control character, so\n"
     "  every line splits into its columns at its tabs: they are written \\t, \\n, \\r, and\n"
     "  \\xHH for each byte of any other (C0, DEL, C1); a backslash is written \\\\.\n"
     "  A line longer than 4096 bytes is not read whole: it is incomplete, and its NUMBER is\n"
     "  its first 16 bytes (never half a character), then \"... (N bytes)\", N its length.\n"
     "  Records come as the lines arrive: a line typed or written into a pipe gets its record\n"
     "  at once.\n"
     "  SEX is Мъж or Жена; REGION is empty for the codes 926..999, which belong to no region.\n"
     "  A JSON object holds \"number\" and \"status\", and for a valid number \"birth_date\",\n"
     "  \"sex\" and \"region\" (null for the codes 926..999):\n"
     "    {\"number\":\"7501010004\",\"status\":\"valid\",\"birth_date\":\"1975-01-01\",\n"
     "     \"sex\":\"Мъж\",\"region\":\"Благоевград\"}\n"
     "  In \"number\" a byte that is not UTF-8 reads as U+FFFD; such a record also holds\n"
     "  \"number_valid_utf8\":false and \"number_hex\", the line's bytes in hexadecimal.\n"
     "\n"
     "  Examples:\n"
     "    tavrix-cli check 7501010004 7501010005\n"
     "    tavrix-cli check --json < numbers.txt > checked.jsonl\n"},
    {"profile",
     "  tavrix-cli profile NUMBER [--today YYYY-MM-DD]\n"
     "  tavrix-cli profile --json NUMBER... [--today YYYY-MM-DD]\n"
     "      Print the profile rows the main window lists for NUMBER, one per line as\n"
     "      LABEL|VALUE; a row that continues the value above begins with \"|\".\n"
     "      With --json, one JSON object per NUMBER and line.\n"
     "      Exit status: 0 shown, 1 refused (the message on standard error), 2 usage or output "
     "error.\n",
     "\n"
     "  --today gives the date the age and the critical days are counted to (the default is\n"
     "  the computer's date). The code 5184739260 lists all the signs, as in the window.\n"
     "  A JSON object holds \"number\" (as given), \"outcome\" (profile, all-signs or\n"
     "  refused) and \"entries\", what the list shows: [{\"field\",\"label\",\"text\"}], each\n"
     "  value whole (paragraphs on lines of their own). A profile adds \"profile\" with typed\n"
     "  values under English keys: \"birth_date\" YYYY-MM-DD, \"weekday\" {iso,name}, \"sex\"\n"
     "  {code,name}, \"age\" {years,days}, \"region\" {code,name or null}, \"sign\" {code,name},\n"
     "  \"horoscopes\" {chinese,native_american,tree,egyptian,scandinavian}, \"numbers\"\n"
     "  {planetary,zodiacal,lucky,personal_year}, \"critical_days\" {year,month,physical,\n"
     "  emotional,intellectual: [days]}, the sign's texts, \"day_text\" and \"past_life\" (null\n"
     "  outside 1901..1999). The code 5184739260 adds \"all_signs\"; a refused number adds\n"
     "  \"refusal\" {kind,message}, with check's kind words. A NUMBER that is not UTF-8 also\n"
     "  gives \"number_valid_utf8\":false and \"number_hex\", as check does. tavrix-cli(1)\n"
     "  lists every key.\n"
     "    {\"number\":\"8002154530\",\"outcome\":\"profile\",\"profile\":{\"birth_date\":\n"
     "     \"1980-02-15\",...},\"entries\":[{\"field\":\"birth_date\",...},...]}\n"
     "\n"
     "  Examples:\n"
     "    tavrix-cli profile 8002154530 --today 2005-03-10\n"
     "    tavrix-cli profile --json 8002154530 7501010004\n"},
    {"report",
     "  tavrix-cli report NUMBER [--html] [--today YYYY-MM-DD] [--output FILE]\n"
     "      Write the text report (or with --html the HTML page) of NUMBER, Windows-1251\n"
     "      with CR LF line ends, to FILE or to standard output. FILE is replaced whole or\n"
     "      not at all, keeping its permissions; a link is written through to its file.\n"
     "      A pipe, a terminal or another character device (/dev/stdout) is written into.\n"
     "      Exit status: 0 written, 1 refused or FILE not written (the reason on standard\n"
     "      error), 2 usage or output error.\n",
     "\n"
     "  FILE is written whole or not at all. --today gives the date the age and the critical\n"
     "  days are counted to (the default is the computer's date).\n"
     "\n"
     "  Example:\n"
     "    tavrix-cli report 8002154530 --html --output 8002154530.htm\n"},
    {"generate",
     "  tavrix-cli generate DAY MONTH YEAR REGION SEX\n"
     "      Every valid number for the birth date (years 1901..2099), the region (its name,\n"
     "      or its place 0..27 in the list) and the sex (мъж or m, жена or f), one a line.\n"
     "      Names and words in any case, in Cyrillic or in the official Latin spelling\n"
     "      (varna, \"Veliko Tarnovo\", sofia-grad, Мъж, ZHENA).\n"
     "      Exit status: 0 listed, 1 refused (the message on standard error), 2 usage or output "
     "error.\n"
     "  tavrix-cli generate --from YYYY-MM-DD --to YYYY-MM-DD [--region R]... [--sex m|f]\n"
     "                      [--count | --random N [--seed S]]\n"
     "      Every valid number of every date from --from to --to, both included (1800-01-01\n"
     "      to 2199-12-31), by date, then region code, one a line.\n"
     "      Exit status: 0 listed, 2 usage or output error.\n",
     "\n"
     "  The first form lists what the generator window lists. The second streams any range:\n"
     "    --region R    only the region R, its name (as above) or its place 0..27; give it\n"
     "                  again for more regions. Without it, all 28.\n"
     "    --sex m|f     only men (even codes) or only women (odd codes); мъж and жена also do.\n"
     "    --count       print only how many numbers the range holds.\n"
     "    --random N    print N distinct numbers of the range, drawn at random with every set\n"
     "                  of N equally likely, in the range's order.\n"
     "    --seed S      the seed of the draw, a whole number: the same seed, range and filters\n"
     "                  give the same numbers on every computer. Without it, a new draw.\n"
     "  With no filter a day holds 926 numbers, the region codes 000..925; 926..999 belong to\n"
     "  no region and are never generated.\n"
     "\n"
     "  Examples:\n"
     "    tavrix-cli generate 1 1 1990 Варна мъж\n"
     "    tavrix-cli generate --from 1990-01-01 --to 1990-12-31 --region Варна --sex f\n"
     "    tavrix-cli generate --from 1800-01-01 --to 2199-12-31 --count\n"
     "    tavrix-cli generate --from 1950-01-01 --to 2005-12-31 --random 1000 --seed 7\n"},
    {"names",
     "  tavrix-cli names [NAME...]\n"
     "      The names dictionary as NAME<TAB>MEANING lines, in its order; with NAMEs, the\n"
     "      entries of each, in any case, in Cyrillic or in the official Latin spelling.\n"
     "      Exit status: 0 listed, 1 a NAME has no entry, 2 usage or output error.\n",
     "\n"
     "  A NAME matches whole names only. The Latin spelling is the official Bulgarian one:\n"
     "  ivan, zhivko, yordanka, tsvetana, shteryu, valko (Ъ is a, Й and Ь are y); a name\n"
     "  ending in ИЯ is found as maria and as mariya. A name that stands twice in the\n"
     "  dictionary gives both entries. A letter typed as a letter and a combining mark\n"
     "  (И and U+0306) is read as the one letter (Й), as Unicode's composed form writes it.\n"
     "\n"
     "  Examples:\n"
     "    tavrix-cli names ivan Борис\n"
     "    tavrix-cli names | wc -l\n"},
    {"signs",
     "  tavrix-cli signs\n"
     "      The reference facts of all twelve signs and the texts of every day of the month,\n"
     "      the rows the main window shows for its bonus code, one per line as LABEL|VALUE.\n"
     "      Exit status: 0 listed, 2 usage or output error.\n",
     ""},
}};

}  // namespace

// Builds "Usage:", then every command's usage in table order (check, profile, report, generate,
// names, signs), then the shared rules.
std::string GeneralUsage() {
    std::string text = "Usage:\n";
    for (const auto& c : kCommands) text += c.usage;
    // These lines describe rules kept elsewhere, by argument parsing and by Output's "cannot write
    // the output" report; a change to either must be matched here.
    text +=
        "  tavrix-cli COMMAND --help\n"
        "      The help of one command, with examples.\n"
        "  tavrix-cli --help\n"
        "\n"
        "Each option may be given once (--region of generate as often as wanted); an unknown\n"
        "or repeated option is a usage error (status 2). After \"--\" every argument is an\n"
        "operand, one that begins with \"--\" too. When standard output cannot take everything\n"
        "(a full disk, a closed pipe), every command says\n"
        "\"tavrix-cli: cannot write the output: REASON\" on standard error and ends with\n"
        "status 2.\n";
    return text;
}

// Exact match only: "Generate" or an empty string gives nullopt. The text is "Usage:\n", the usage
// block, then the details.
std::optional<std::string> CommandHelp(std::string_view command) {
    for (const auto& c : kCommands)
        if (c.name == command) return "Usage:\n" + std::string(c.usage) + std::string(c.details);
    return std::nullopt;
}

}  // namespace tavrix::cli
