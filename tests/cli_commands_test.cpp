// The commands of the real tavrix-cli program: generation over a range, names, signs, JSON,
// per-command help and output errors. JSON is read back with Python's json module.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The program's path comes from the TAVRIX_CLI macro, and every command line built below starts
// with it unquoted, so the shell splits it like any other text.
const std::string kCli = TAVRIX_CLI;

std::string ReadAll(std::FILE* f) {
    std::string text;
    char buf[65536];
    // Reads until fread gives zero, so the end of the file and a read error both simply end the
    // text.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    return text;
}

struct Run {
    int status;
    std::string out;
};

// A file name of its own for this process (CTest runs the tests side by side).
std::string TempFile(const std::string& name) {
    // The counter gives each call in this process a new name, and the process id keeps apart the
    // test processes that run at the same time; every name sits in gtest's temporary directory.
    static int counter = 0;
    return testing::TempDir() + "tavrix-" + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + "-" + name;
}

Run Shell(const std::string& command) {
    // popen in "r" mode captures only the command's standard output; standard error goes wherever
    // the command line itself sends it.
    std::FILE* p = popen(command.c_str(), "r");
    const std::string text = ReadAll(p);
    const int raw = pclose(p);
    // A command ended by a signal gets status -1, which no exit code from 0 to 255 can equal.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

// tavrix-cli with the arguments; standard error is kept apart from the output.
struct CliRun {
    int status;
    std::string out, err;
};
// The arguments are pasted into a shell command line as they are, so callers quote arguments with
// spaces or raw bytes themselves, as the "Велико Търново" and single-quoted byte cases below do.
CliRun Cli(const std::string& args, const std::string& input = "") {
    // The input goes to a file that becomes standard input, and standard error goes to a second
    // file that is read back after the run, so output and errors never mix.
    const std::string in = TempFile("in"), err = TempFile("err");
    std::FILE* f = std::fopen(in.c_str(), "wb");
    std::fwrite(input.data(), 1, input.size(), f);
    std::fclose(f);
    const auto run = Shell(kCli + " " + args + " < " + in + " 2> " + err);
    f = std::fopen(err.c_str(), "rb");
    const std::string errText = ReadAll(f);
    std::fclose(f);
    // Both files are removed once they have been read.
    std::remove(in.c_str());
    std::remove(err.c_str());
    return {run.status, run.out, errText};
}

// Splits on line feeds only, so a carriage return stays inside its line; text that does not end in
// a line feed fails the expectation and its last piece is dropped, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "the last line has no line end";
    return lines;
}

// Reads `jsonLines` with Python's json module (strict UTF-8, one object per line) and prints
// `expression` of each object `o`, one per line.
Run PythonJson(const std::string& jsonLines, const std::string& expression) {
    // The records and the generated script both go through files, whose paths are the script's
    // command line arguments.
    const std::string data = TempFile("data.jsonl"), script = TempFile("read.py");
    std::FILE* f = std::fopen(data.c_str(), "wb");
    std::fwrite(jsonLines.data(), 1, jsonLines.size(), f);
    std::fclose(f);
    // newline='\n' makes Python split only on line feeds, so a carriage return inside a record
    // stays in that record; a line without a line feed trips the assert, and a record json.loads
    // cannot parse makes the script exit with a non-zero status.
    const std::string program =
        "import json, sys\n"
        "with open(sys.argv[1], encoding='utf-8', newline='\\n') as f:\n"
        "    for line in f:\n"
        "        assert line.endswith('\\n'), 'no line end'\n"
        "        o = json.loads(line)\n"
        "        print(" +
        expression + ")\n";
    f = std::fopen(script.c_str(), "wb");
    std::fwrite(program.data(), 1, program.size(), f);
    std::fclose(f);
    // PYTHONIOENCODING makes print write UTF-8 whatever the locale, so Cyrillic values compare
    // byte for byte with the expected strings.
    auto run = Shell("PYTHONIOENCODING=utf-8 python3 " + script + " " + data);
    std::remove(data.c_str());
    std::remove(script.c_str());
    return run;
}

}  // namespace

TEST(GenerateRange, ListsByDateThenCodeAsTheWindowDoes) {
    // The range form must print exactly what the one-date form prints for each date in turn, in
    // date order.
    const auto range = Cli("generate --from 1990-01-31 --to 1990-02-01 --region Варна --sex m");
    EXPECT_EQ(range.status, 0) << range.err;
    EXPECT_EQ(range.out,
              Cli("generate 31 1 1990 Варна мъж").out + Cli("generate 1 2 1990 Варна мъж").out);

    // Regions by name or place, repeated, in any order: codes ascending within each date.
    const auto two =
        Cli("generate --from 2000-02-29 --to 2000-02-29 --region 27 --region Видин "
            "--sex f --region 4");
    // Three region arguments name only two regions here, since the expected text holds the
    // listings of Видин and Ямбол once each: a region named twice adds nothing.
    EXPECT_EQ(two.out,
              Cli("generate 29 2 2000 Видин f").out + Cli("generate 29 2 2000 Ямбол f").out);
}

// The words `check` prints, any case, and the regions' official Latin spelling: both forms of
// generate list what the Cyrillic names list.
TEST(GenerateRange, TakesTheRegionAndTheSexAsAPersonWritesThem) {
    const std::string men = Cli("generate 1 1 1990 Варна мъж").out;
    const std::string women = Cli("generate 1 1 1990 \"Велико Търново\" жена").out;
    // Empty reference outputs would let every comparison below pass without testing anything, so
    // they are checked first.
    ASSERT_FALSE(men.empty());
    ASSERT_FALSE(women.empty());
    struct Case {
        std::string args;
        const std::string& expected;
    };
    // Each Case holds a reference to men or women, which outlive the loop; the braced list's
    // temporaries last until the end of the for statement.
    for (const Case& c : {
             Case{"1 1 1990 Варна Мъж", men},
             Case{"1 1 1990 варна МЪЖ", men},
             Case{"1 1 1990 varna M", men},
             Case{"1 1 1990 VARNA mazh", men},
             Case{"1 1 1990 \"veliko tarnovo\" Жена", women},
             Case{"1 1 1990 \"Veliko Tarnovo\" F", women},
             Case{"--from 1990-01-01 --to 1990-01-01 --region varna --sex Мъж", men},
             Case{"--from 1990-01-01 --to 1990-01-01 --region ВАРНА --sex M", men},
             Case{"--from 1990-01-01 --to 1990-01-01 --region \"Veliko Tarnovo\" --sex ЖЕНА",
                  women},
         }) {
        const auto run = Cli("generate " + c.args);
        EXPECT_EQ(run.status, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.args;
    }
    // "zhen" is not taken as a spelling of жена, so generate stops with status 2 and its message
    // on standard error.
    const auto wrong = Cli("generate 1 1 1990 varna zhen");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.starts_with("tavrix-cli: the sex is мъж (m) or жена (f)")) << wrong.err;
}

TEST(GenerateRange, EveryNumberPassesTheCheckAcrossTheCenturies) {
    // The real check reads back every generated number of the century edges.
    for (const char* range :
         {"--from 1899-12-31 --to 1900-01-01", "--from 1999-12-31 --to 2000-01-01",
          "--from 2099-12-31 --to 2100-01-01", "--from 2104-02-28 --to 2104-03-01"}) {
        // The pipe keeps fields 2 and 3 of each check record, the status and the birth date, and
        // uniq -c counts each pair, so each date gives one line such as "926 valid" plus the date;
        // the exit status is that of uniq, the last command.
        const auto run = Shell(kCli + " generate " + range + " | " + kCli +
                               " check | cut -f2,3 | sort | uniq -c");
        EXPECT_EQ(run.status, 0) << range;
        // Every line valid; 926 numbers for each date.
        for (const auto& line : Lines(run.out)) {
            EXPECT_NE(line.find("926 valid\t"), std::string::npos) << range << ": " << line;
        }
        // 2104 is a leap year, so 2104-02-28 to 2104-03-01 spans three dates; each of the other
        // ranges spans two.
        const std::size_t dates = std::string(range).find("2104") != std::string::npos ? 3 : 2;
        EXPECT_EQ(Lines(run.out).size(), dates) << run.out;
    }
    const auto year = Shell(kCli + " generate --from 2000-01-01 --to 2000-12-31 | wc -l");
    // 2000 is a leap year, so a whole year gives 366 dates of 926 numbers each, 338916 lines.
    EXPECT_EQ(std::stol(year.out), 366 * 926);
}

TEST(GenerateRange, Counts) {
    struct Case {
        std::string args, count;
    } cases[] = {
        {"--from 1800-01-01 --to 2199-12-31", "135285822\n"},
        {"--from 1901-01-01 --to 2099-12-31", "67305384\n"},
        {"--from 2000-01-01 --to 2000-12-31", "338916\n"},
        {"--from 1990-01-01 --to 1990-01-01 --region София-град --sex f", "49\n"},
        {"--from 1990-01-01 --to 1990-01-10 --region 4 --region 5", "480\n"},
    };
    // The counts at 926 numbers a day: 400 years hold 146097 days, and 146097 × 926 = 135285822;
    // 1901 to 2099 holds 72684 days, giving 67305384. The two regions together give 48 numbers a
    // day, 480 over ten days.
    for (const auto& c : cases) {
        const auto run = Cli("generate --count " + c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_EQ(run.out, c.count) << c.args;
    }
}

TEST(GenerateRange, RandomDrawsAreDistinctInsideTheFiltersAndReproducible) {
    const std::string range = "generate --from 1999-06-01 --to 2000-06-30 --region Видин --sex f";
    const auto all = Lines(Cli(range).out);
    const std::set<std::string> everyNumber(all.begin(), all.end());
    // The range runs 396 days, from 1999-06-01 through 2000-06-30 with 2000-02-29 inside it, and
    // Видин's women get 7 numbers a day: 2772 in all, which is also the draw size that must
    // reproduce the whole listing below.
    ASSERT_EQ(all.size(), 396u * 7);

    const auto draw = Cli(range + " --random 300 --seed 12345");
    EXPECT_EQ(draw.status, 0) << draw.err;
    const auto drawn = Lines(draw.out);
    ASSERT_EQ(drawn.size(), 300u);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 300u);  // distinct
    for (const auto& n : drawn) EXPECT_TRUE(everyNumber.count(n)) << n;  // inside the filters
    // Each drawn number's place in the full listing, found by a linear search, must rise along the
    // draw.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(), [&](const auto& a, const auto& b) {
        return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
    }));  // in the listing's order

    EXPECT_EQ(Cli(range + " --random 300 --seed 12345").out, draw.out);  // the same seed
    EXPECT_NE(Cli(range + " --random 300 --seed 12346").out, draw.out);
    // Without --seed, two runs are expected to draw different sets.
    EXPECT_NE(Cli(range + " --random 300").out, Cli(range + " --random 300").out);  // no seed
    // The whole set, and none.
    EXPECT_EQ(Cli(range + " --random 2772 --seed 1").out, Cli(range).out);
    const auto none = Cli(range + " --random 0 --seed 1");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

TEST(GenerateRange, UsageErrors) {
    struct Case {
        std::string args, message;
    } cases[] = {
        {"--from 1990-02-29 --to 1990-03-01",
         "--from wants an existing date as YYYY-MM-DD, not '1990-02-29'"},
        {"--from 1990-01-01 --to 1990-1-2",
         "--to wants an existing date as YYYY-MM-DD, not '1990-1-2'"},
        {"--from 1799-12-31 --to 1800-01-01", "the dates run from 1800-01-01 to 2199-12-31"},
        {"--from 2199-12-31 --to 2200-01-01", "the dates run from 1800-01-01 to 2199-12-31"},
        {"--from 2000-01-02 --to 2000-01-01",
         "the range is empty: --from 2000-01-02 is after --to 2000-01-01"},
        {"--from 2000-01-01 --to 2000-01-01 --region Атлантида", "no region 'Атлантида'"},
        {"--from 2000-01-01 --to 2000-01-01 --region 28", "no region '28'"},
        {"--from 2000-01-01 --to 2000-01-01 --sex x", "--sex is m (мъж) or f (жена), not 'x'"},
        {"--from 2000-01-01 --to 2000-01-01 --sex m --sex f", "--sex may be given only once"},
        {"--from 2000-01-01", "generate wants --from YYYY-MM-DD and --to YYYY-MM-DD"},
        {"--from 2000-01-01 --to 2000-01-01 --count --random 5",
         "--count and --random do not go together"},
        {"--from 2000-01-01 --to 2000-01-01 --seed 1", "--seed goes with --random"},
        {"--from 2000-01-01 --to 2000-01-01 --random five",
         "--random wants a whole number, not 'five'"},
        {"--from 2000-01-01 --to 2000-01-01 --random 927",
         "--random 927 asks for more numbers than the range holds (926)"},
        {"--from 2000-01-01 --to 2000-01-01 --bogus", "unexpected argument '--bogus'"},
        {"--from 2000-01-01 --to 2000-01-01 12", "unexpected argument '12'"},
        {"--to 2000-01-01 --from", "--from wants a value"},
    };
    for (const auto& c : cases) {
        const auto run = Cli("generate " + c.args);
        // Every usage error exits with status 2 and writes nothing to standard output; starts_with
        // lets the message go on past the expected text. The one-date range holds 926 numbers, so
        // a draw of 927 is refused.
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_TRUE(run.err.starts_with("tavrix-cli: " + c.message)) << c.args << ": " << run.err;
    }
}

TEST(NamesCommand, TheWholeDictionaryOrTheEntriesOfEachName) {
    const auto all = Cli("names");
    EXPECT_EQ(all.status, 0);
    const auto lines = Lines(all.out);
    // The full dictionary has 1761 entries, each a name and its meaning split by exactly one tab.
    ASSERT_EQ(lines.size(), 1761u);
    EXPECT_EQ(lines.front().substr(0, lines.front().find('\t')), "АБДУЛА");
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
        return std::count(l.begin(), l.end(), '\t') == 1;
    }));
    const std::string adrian = "АДРИАН\tАдриан е името на известен римски император.";
    EXPECT_NE(std::find(lines.begin(), lines.end(), adrian), lines.end());

    // Latin spellings in any case find the Cyrillic entries, and the output follows the order of
    // the arguments; БОРИС has two entries, so it gives two lines.
    const auto found = Cli("names ivan Борис yordanka tsvetana zhivko");
    EXPECT_EQ(found.status, 0) << found.err;
    std::vector<std::string> names;
    for (const auto& l : Lines(found.out)) names.push_back(l.substr(0, l.find('\t')));
    EXPECT_EQ(names,
              (std::vector<std::string>{"ИВАН", "БОРИС", "БОРИС", "ЙОРДАНКА", "ЦВЕТАНА", "ЖИВКО"}));
    // Both entries of БОРИС, each with its own meaning, as the full listing has them.
    EXPECT_NE(all.out.find(Lines(found.out)[1] + "\n" + Lines(found.out)[2] + "\n"),
              std::string::npos);

    const auto missing = Cli("names xyz ivan");
    // An unknown name makes the status 1 and puts a message for it on standard error, while the
    // known name is still printed.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(Lines(missing.out).size(), 1u);
    EXPECT_EQ(missing.err, "tavrix-cli: no entry for 'xyz'\n");
}

TEST(SignsCommand, TheRowsOfTheBonusCode) {
    const auto signs = Cli("signs");
    EXPECT_EQ(signs.status, 0);
    EXPECT_TRUE(signs.out.starts_with("Зодия|[ОВЕН]\n"));
    // With no arguments, signs prints the same text as profile of 5184739260, and it takes no
    // arguments.
    EXPECT_EQ(signs.out, Cli("profile 5184739260").out);
    EXPECT_EQ(Cli("signs all").status, 2);
}

TEST(CheckJson, ParsesAndCarriesTheFieldsAndTheCyrillic) {
    const std::string input =
        "7501010004\n"
        "  8003154534 \r\n"
        "7501010005\n"
        "7513010000\n"
        "9004310000\n"
        "8523059268\n"
        "75\"01\\0\t04\n"
        "\xff\xfe\x01 \xd0\n";
    const auto run = Cli("check --json", input);
    // Status 1 because some of the lines are not valid numbers.
    EXPECT_EQ(run.status, 1);
    // len(o) counts a record's keys: five for a valid number, two for a failed one, and four when
    // the line is not UTF-8; ascii() prints the number with escapes, so the comparison stays in
    // plain ASCII.
    const auto parsed = PythonJson(
        run.out,
        "'|'.join([ascii(o['number']), o['status'], o.get('birth_date', '-'), o.get('sex', '-'), "
        "str(o.get('region', '-')), str(len(o))])");
    EXPECT_EQ(parsed.status, 0) << run.out;
    EXPECT_EQ(parsed.out,
              "'7501010004'|valid|1975-01-01|Мъж|Благоевград|5\n"
              "'  8003154534 '|valid|1980-03-15|Жена|Пловдив|5\n"
              "'7501010005'|bad-check-digit|-|-|-|2\n"
              "'7513010000'|bad-date|-|-|-|2\n"
              "'9004310000'|no-such-date|-|-|-|2\n"
              "'8523059268'|valid|1885-03-05|Мъж|None|5\n"  // no region: null
              "'75\"01\\\\0\\t04'|incomplete|-|-|-|2\n"
              // and the bytes that are not UTF-8: "number_valid_utf8" and "number_hex"
              "'\\ufffd\\ufffd\\x01 \\ufffd'|incomplete|-|-|-|4\n");
    // The same numbers as arguments, and the text form's exit status.
    const auto args = Cli("check --json 7501010004 7501010010");
    // Every number here is valid, so the status is 0.
    EXPECT_EQ(args.status, 0);
    EXPECT_EQ(PythonJson(args.out, "o['sex']").out, "Мъж\nЖена\n");
}

// A line that is not UTF-8 says so, and gives its bytes back: lines that differ only in their
// broken bytes give different records, each of which reads back to the line that came.
TEST(CheckJson, BytesThatAreNotUtf8AreMarkedAndKept) {
    const std::vector<std::string> lines = {
        "\xff"
        "7501010004",
        "\xfe"
        "7501010004",
        "Ж\xd0",
        "Ж\xd0\"",
        "\xd0\x96\xd0\x96",
        "\xc0\x80",
        "\xed\xa0\x80",
        "7501010004",
        "Жена\t\\",
        "\xe2\x82"};
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    const auto run = Cli("check --json", input);
    EXPECT_EQ(run.status, 1);
    // Each line back from its record, in hexadecimal, and the mark.
    const auto parsed = PythonJson(
        run.out,
        "(bytes.fromhex(o['number_hex']) if 'number_hex' in o else o['number'].encode()).hex() + "
        "' ' + str(o.get('number_valid_utf8', '-'))");
    ASSERT_EQ(parsed.status, 0) << run.out;
    std::string expected;
    for (const auto& line : lines) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (const char c : line) {
            expected += kHex[static_cast<unsigned char>(c) >> 4];
            expected += kHex[static_cast<unsigned char>(c) & 0xF];
        }
        // Only these three lines count as UTF-8; the stray bytes, the cut sequences, the overlong
        // form and the encoded surrogate are all expected to be marked False.
        const bool utf8 = line == "7501010004" || line == "Жена\t\\" || line == "\xd0\x96\xd0\x96";
        expected += utf8 ? " -\n" : " False\n";
    }
    EXPECT_EQ(parsed.out, expected);

    // profile --json marks its numbers alike.
    const auto profile =
        Cli("profile --json '\xff"
            "1' '\xfe"
            "1' 8002154530 --today 2005-03-10");
    const auto numbers = PythonJson(profile.out, "o.get('number_hex', '-')");
    ASSERT_EQ(numbers.status, 0) << profile.out;
    // The two arguments that are not UTF-8 carry number_hex with their bytes; the valid number
    // carries none.
    EXPECT_EQ(numbers.out, "ff31\nfe31\n-\n");
}

// Every record has the documented keys and types, checked by the table in json/profile_shape.py.
TEST(ProfileJson, EveryRecordHasTheDocumentedShape) {
    const auto json = Cli(
        "profile --json 8002154530 8002154531 9004316246 5184739260 12345 8523059268 0042291054 "
        "'\xff"
        "1' --today 2005-03-10");
    EXPECT_EQ(json.status, 1);
    const std::string data = TempFile("shape.jsonl");
    std::FILE* f = std::fopen(data.c_str(), "wb");
    std::fwrite(json.out.data(), 1, json.out.size(), f);
    std::fclose(f);
    // TAVRIX_TESTS is a string literal joined with the path at compile time; the shape script
    // prints ok for each matching record, so the eight numbers must give eight lines.
    const auto shape = Shell("python3 " TAVRIX_TESTS "/json/profile_shape.py < " + data);
    std::remove(data.c_str());
    EXPECT_EQ(shape.out, "ok\nok\nok\nok\nok\nok\nok\nok\n");
}

// The manual names every key of the shape.
TEST(ProfileJson, TheManualNamesEveryKey) {
    const auto keys = Shell("python3 " TAVRIX_TESTS "/json/profile_shape.py --keys");
    ASSERT_EQ(keys.status, 0);
    std::FILE* f = std::fopen(TAVRIX_TESTS "/../data/man/tavrix-cli.1.in", "rb");
    ASSERT_NE(f, nullptr);
    const std::string manual = ReadAll(f);
    std::fclose(f);
    // Each key is searched for only from the PROFILE JSON section heading to the end of the
    // manual.
    const auto section = manual.substr(manual.find(".SH PROFILE JSON"));
    std::size_t count = 0;
    for (std::size_t start = 0, end; (end = keys.out.find('\n', start)) != std::string::npos;
         start = end + 1, ++count) {
        const auto key = keys.out.substr(start, end - start);
        EXPECT_NE(section.find(key), std::string::npos) << key;
    }
    // The count makes the test fail when the script lists too few keys, where the loop alone would
    // pass with nothing checked.
    EXPECT_GT(count, 50u);
}

// The values of one person, against facts worked out by hand: 15 February 1980 was a Friday,
// 9155 days before 10 March 2005; code 453 lies in Пловдив's range 436..501; the month's
// critical days are those the text report lists.
TEST(ProfileJson, TypedValues) {
    const auto json = Cli("profile --json 8002154530 --today 2005-03-10");
    EXPECT_EQ(json.status, 0);
    const auto p = "o['profile']";
    // The expression takes each field of the profile object and joins their str forms with bars,
    // so nested objects print in Python's repr form.
    const auto got = PythonJson(
        json.out, std::string("'|'.join(map(str, [o['outcome'], ") + p + "['birth_date'], " + p +
                      "['weekday'], " + p + "['sex'], " + p + "['age'], " + p + "['region'], " + p +
                      "['sign'], " + p + "['numbers']['personal_year'], " + p +
                      "['critical_days'], " + p + "['horoscopes']['chinese'], " + p +
                      "['horoscopes']['native_american'], " + p + "['past_life']['sex'], " + p +
                      "['past_life']['territory']['name'], " + p + "['past_life']['year'], len(" +
                      p + "['past_life']['sentences']), 'refusal' in o]))");
    ASSERT_EQ(got.status, 0) << json.out;
    EXPECT_EQ(got.out,
              "profile|1980-02-15|{'iso': 5, 'name': 'Петък'}|{'code': 'female', 'name': "
              "'Жена'}|{'years': 25, 'days': 9155}|{'code': 453, 'name': 'Пловдив'}|{'code': "
              "'aquarius', 'name': 'Водолей'}|3|{'year': 2005, 'month': 3, 'physical': [9, 20], "
              "'emotional': [11, 25], 'intellectual': [13, 29]}|Маймуна|Видра|male|Полша|1375|8|"
              "False\n");
    // The entries are the list's whole values: wrapped at 67 characters they are the text
    // form's rows, and each carries its field.
    const auto text = Cli("profile 8002154530 --today 2005-03-10");
    const auto entries =
        PythonJson(json.out, "'\\n'.join(e['field'] + ':' + e['label'] for e in o['entries'])");
    // The entries pair each field with its label; the first two and the last are fixed by these
    // checks.
    EXPECT_TRUE(entries.out.starts_with("birth_date:Рожденна дата\nweekday:Ден на раждане\n"));
    EXPECT_NE(entries.out.find("\ncritical_days:Критични дни\n"), std::string::npos);
    EXPECT_TRUE(entries.out.ends_with("\npast_life:Предишен живот\n"));
    const auto horoscopes =
        PythonJson(json.out, "[e['text'] for e in o['entries'] if e['field'] == 'horoscopes'][0]");
    EXPECT_TRUE(
        horoscopes.out.starts_with("Китайски: Маймуна,   Индиански: Видра,   "
                                   "Дървесен: Маслина,   Египетски: Бог МААТ."));
    // The JSON entry keeps the whole horoscope text, while the text form has no row holding all
    // four horoscopes together.
    EXPECT_EQ(text.out.find("Китайски: Маймуна,   Индиански: Видра,   Дървесен: Маслина,   "
                            "Египетски"),
              std::string::npos);  // the text form cuts it
}

// Refusals carry check's kind words and the window's messages; the bonus code lists the signs.
TEST(ProfileJson, RefusalsAndTheAllSignsListing) {
    // This run's standard error, without its final line feed, is the message expected in the JSON
    // refusal for the same number.
    const auto april31 = Cli("profile 9004316246");  // the conversion's message on its own
    const auto json =
        Cli("profile --json 8002154531 7513010000 9004316246 12345 5184739260 --today 2005-03-10");
    EXPECT_EQ(json.status, 1);
    const auto got = PythonJson(
        json.out,
        "'|'.join([o['number'], o['outcome'], str(o.get('refusal')), str([str(e['field']) + ':' + "
        "e['text'] for e in o['entries']][:2]), str(len(o.get('all_signs', {}).get('signs', "
        "[])))])");
    ASSERT_EQ(got.status, 0);
    EXPECT_EQ(got.out,
              "8002154531|refused|{'kind': 'bad-check-digit', 'message': 'Грешен ЕГН !'}|[]|0\n"
              "7513010000|refused|{'kind': 'bad-date', 'message': 'Грешка в рожденната дата!'}"
              "|[]|0\n"
              "9004316246|refused|{'kind': 'no-such-date', 'message': \"" +
                  april31.err.substr(0, april31.err.size() - 1) +
                  "\"}|['birth_date:31, Април, 1990 г.']|0\n"
                  "12345|refused|{'kind': 'incomplete', 'message': 'the number needs ten "
                  "digits'}|[]|0\n"
                  "5184739260|all-signs|None|['sign:[ОВЕН]', 'None: ']|12\n");
    // The listing's entries, wrapped, are the rows `signs` prints.
    const auto signs = PythonJson(
        json.out, "o['all_signs']['signs'][10]['sign']['code'] if 'all_signs' in o else '-'");
    // Only the all-signs record has all_signs, and its eleventh sign is aquarius; the other four
    // records print a dash.
    EXPECT_EQ(signs.out, "-\n-\n-\n-\naquarius\n");
    // profile --json with no numbers, or with an unknown option, is a usage error.
    EXPECT_EQ(Cli("profile --json").status, 2);
    EXPECT_EQ(Cli("profile --json 8002154530 --bogus").status, 2);
}

TEST(Help, EveryCommandHasItsOwn) {
    const auto usage = Cli("--help");
    EXPECT_EQ(usage.status, 0);
    // Each command's help must open with its usage line, be listed in the general usage, be the
    // same text through help with the command's name, and run past 200 bytes.
    for (const std::string command : {"check", "profile", "report", "generate", "names", "signs"}) {
        const auto help = Cli(command + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.starts_with("Usage:\n  tavrix-cli " + command)) << help.out;
        EXPECT_NE(usage.out.find("  tavrix-cli " + command), std::string::npos) << command;
        EXPECT_EQ(Cli("help " + command).out, help.out);
        EXPECT_GT(help.out.size(), 200u) << command;  // more than the synopsis
    }
    EXPECT_NE(Cli("generate --help").out.find("--random N"), std::string::npos);
    // An unknown command is a usage error even with --help.
    EXPECT_EQ(Cli("frobnicate --help").status, 2);
}

TEST(OutputErrors, AFullDiskIsReportedWithStatusTwo) {
    for (const std::string args :
         {"generate --from 1900-01-01 --to 1900-12-31",
          "generate --from 1900-01-01 --to 1900-01-01 --count",
          "generate --from 1900-01-01 --to 1900-12-31 --random 10 --seed 1", "names", "names ivan",
          "signs", "profile --json 8002154530", "generate --help", "--help"}) {
        // Redirections apply left to right: 2>&1 points standard error at the pipe before standard
        // output moves to /dev/full, so the pipe receives only the error message, and every write
        // to /dev/full fails with ENOSPC.
        const auto run = Shell(kCli + " " + args + " 2>&1 >/dev/full");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "tavrix-cli: cannot write the output: No space left on device\n")
            << args;
    }
}
