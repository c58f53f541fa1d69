// The web edition in a real browser (Debian's Chromium, headless), checked against tavrix-cli:
// the rows a typed number shows, the refusals, the bonus listing, both reports byte for byte,
// the generator, the names dictionary, the biorhythm chart and the About text; and that the page
// asks for nothing outside its own origin, logs no error and keeps nothing.
//
// Run by scripts/web-test.sh after building the site (build-web/site) and the command line
// (build/cli/tavrix-cli). Screenshots go to build-web/test-artifacts.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { artifactsDir, cliPath, launchBrowser, repoRoot, serveSite, siteDir } from './harness.js';

const TODAY = '2025-01-10';
const BONUS = '5184739260';

// The check digit by the rule of the civil number (weights 2 4 8 5 10 9 7 3 6, the sum modulo
// 11, a remainder of 10 giving 0), written out here to make numbers with chosen dates.
function withCheckDigit(nine) {
    const weights = [2, 4, 8, 5, 10, 9, 7, 3, 6];
    const sum = [...nine].reduce((s, digit, i) => s + Number(digit) * weights[i], 0);
    return nine + String(sum % 11 === 10 ? 0 : sum % 11);
}

// The table of numbers: each shows what tavrix-cli profile prints for it.
const NUMBERS = [
    ['a woman born 15 February 1980 (a past-life year)', '8002154530'],
    ['a man born 29 February 1984', withCheckDigit('840229094')],
    ['a woman born 5 March 1950', withCheckDigit('500305905')],
    ['a birth in 2005, outside the past-life years', withCheckDigit('055112625')],
    ['the last day of 2099', withCheckDigit('995231170')],
    ['a birth in 1850', withCheckDigit('502714123')],
    ['a birth in 1899', withCheckDigit('992701004')],
    ['a birth in 1900', withCheckDigit('000101004')],
    ['a region code above the table (951)', withCheckDigit('800215951')],
    ['a birth less than a year before today', withCheckDigit('244601002')],
    ['a birth after today', withCheckDigit('304115002')],
    ['a wrong check digit', '8002154531'],
    ['month code 13', withCheckDigit('801315453')],
    ['29 February of a common year', withCheckDigit('850229453')],
    ['31 April, a day its month does not have', withCheckDigit('850431453')],
    ['day 00', withCheckDigit('850400453')],
    ['the bonus code', BONUS],
];

function runCli(args) {
    const result = spawnSync(cliPath, args, { env: { ...process.env, LC_ALL: 'C' } });
    assert.notEqual(result.status, 2, `tavrix-cli ${args.join(' ')}: ${result.stderr}`);
    return {
        status: result.status,
        stdout: result.stdout,
        lines: result.stdout.toString('utf8').split('\n').slice(0, -1),
        message: result.stderr.toString('utf8').replace(/\n$/, ''),
    };
}

// What tavrix-cli profile --json gives for a number: each entry of the list as "label|text",
// the exit status, and the refusal's message.
function cliProfile(number, today) {
    const cli = runCli(['profile', '--json', number, '--today', today]);
    const record = JSON.parse(cli.stdout.toString('utf8'));
    return {
        status: cli.status,
        record,
        lines: record.entries.map((e) => `${e.label}|${e.text}`),
        message: record.refusal?.message ?? '',
    };
}

// ---- The browser ----------------------------------------------------------------------------

let site;
let browser;
const problems = [];  // console errors, page errors, requests outside the origin, failed loads

function watch(page, origin) {
    page.on('console', (m) => {
        if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('request', (r) => {
        const url = r.url();
        if (!url.startsWith(`${origin}/`) && !url.startsWith(`blob:${origin}/`))
            problems.push(`request outside the origin: ${url}`);
    });
    page.on('response', (r) => {
        if (r.status() >= 400) problems.push(`HTTP ${r.status()} for ${r.url()}`);
    });
}

async function openPage(context, query = `today=${TODAY}`) {
    const page = await context.newPage();
    watch(page, site.origin);
    await page.goto(`${site.origin}/?${query}`);
    await page.waitForSelector('html[data-state="ready"]');
    return page;
}

async function typeNumber(page, text) {
    await page.focus('#number');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

// The text of the open message box, closed with its OK button; null when none is open.
async function takeMessage(page) {
    if (!(await page.locator('#message[open]').count())) return null;
    const text = await page.locator('#message-text').textContent();
    await page.click('#message-ok');
    await page.waitForSelector('#message:not([open])', { state: 'attached' });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    return text;
}

const shownRows = (page) =>
    page.$$eval('#rows tbody tr', (trs) =>
        trs.map((tr) => `${tr.cells[0].textContent}|${tr.cells[1].textContent}`));

const shownIcons = (page) =>
    page.$$eval('#icons img', (imgs) =>
        imgs.map((img) => (img.hidden ? '' : new URL(img.src).pathname.replace('/images/', ''))));

// The pictures the rows call for: the sign's drawing and glyph, and the sex symbol.
const SIGN_FILES = {
    Овен: 'aries', Телец: 'taurus', Близнаци: 'gemini', Рак: 'cancer', Лъв: 'leo', Дева: 'virgo',
    Везни: 'libra', Скорпион: 'scorpio', Стрелец: 'sagittarius', Козирог: 'capricorn',
    Водолей: 'aquarius', Риби: 'pisces',
};
function iconsFor(rows) {
    const value = (label) => rows.find((r) => r.startsWith(`${label}|`))?.slice(label.length + 1);
    const sign = SIGN_FILES[value('Зодия')];
    return [`sign-${sign}.svg`, `glyph-${sign}.svg`, value('Пол') === 'Жена' ? 'female.svg' : 'male.svg'];
}

before(async () => {
    for (const [what, file] of [['the site', path.join(siteDir, 'index.html')], ['tavrix-cli', cliPath]])
        assert.ok(fs.existsSync(file), `${what} is not built: ${file}`);
    fs.mkdirSync(artifactsDir, { recursive: true });
    site = await serveSite();
    browser = await launchBrowser({ locale: 'en-US' });
});

after(async () => {
    await browser?.close();
    await site?.close();
});

// ---- The tests ------------------------------------------------------------------------------

describe('the number field', () => {
    test('each number shows the rows, the message and the icons of tavrix-cli profile', async () => {
        const page = await openPage(browser.context);
        for (const [what, number] of NUMBERS) {
            const cli = cliProfile(number, TODAY);
            await typeNumber(page, number);
            const message = await takeMessage(page);
            const rows = await shownRows(page);
            const icons = await shownIcons(page);
            const field = await page.inputValue('#number');
            if (number === BONUS) {
                assert.equal(message, 'Бонус - всички зодии!\n', what);
                assert.equal(field, '', `${what}: the field is emptied`);
                assert.deepEqual(icons, ['', '', ''], what);
            } else if (cli.status === 0) {
                assert.equal(message, null, what);
                assert.deepEqual(icons, iconsFor(cli.lines), what);
            } else {
                assert.equal(message, cli.message, what);
                assert.equal(field, number, `${what}: the number stays`);
                assert.deepEqual(icons, ['', '', ''], what);
            }
            assert.deepEqual(rows, cli.lines, what);
            assert.ok(cli.status !== 0 || rows.length > 30, `${what}: a whole profile`);
        }
        await page.close();
    });

    test('takes digits only, a paste keeps its digits, fewer than ten change nothing', async () => {
        const page = await openPage(browser.context);
        const expected = cliProfile('8002154530', TODAY).lines;

        await typeNumber(page, '80a0-2 1б5');
        assert.equal(await page.inputValue('#number'), '800215');
        assert.deepEqual(await shownRows(page), []);
        await page.keyboard.type('4530');
        assert.deepEqual(await shownRows(page), expected);

        // A digit deleted: the profile stays, and so do the icons.
        await page.keyboard.press('Backspace');
        assert.equal(await page.inputValue('#number'), '800215453');
        assert.deepEqual(await shownRows(page), expected);
        assert.deepEqual(await shownIcons(page), iconsFor(expected));

        // A real paste of a number written with other characters around its digits.
        await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.origin });
        await page.evaluate(() => navigator.clipboard.writeText('ЕГН: 500-305-9059 (копие)'));
        await page.focus('#number');
        await page.keyboard.press('Control+A');
        await page.keyboard.press('Control+V');
        assert.equal(await page.inputValue('#number'), '5003059059');
        assert.deepEqual(await shownRows(page), cliProfile('5003059059', TODAY).lines);
        await page.close();
    });

    test('a date that does not exist is written in the browser language\'s date order', async () => {
        const bulgarian = await launchBrowser({ locale: 'bg-BG' });
        try {
            const page = await bulgarian.context.newPage();
            watch(page, site.origin);
            await page.goto(`${site.origin}/?today=${TODAY}`);
            await page.waitForSelector('html[data-state="ready"]');
            await typeNumber(page, withCheckDigit('850431453'));
            assert.equal(await takeMessage(page), "'31.4.1985' is not a valid date");
            assert.deepEqual(await shownRows(page), ['Рожденна дата|31, Април, 1985 г.']);
        } finally {
            await bulgarian.close();
        }
    });
});

describe('saving', () => {
    const cases = [
        ['8002154530', 'htm'], ['8002154530', 'txt'],
        [withCheckDigit('055112625'), 'htm'], [withCheckDigit('055112625'), 'txt'],
        [withCheckDigit('500305905'), 'txt'],
    ];
    for (const [number, format] of cases) {
        test(`the ${format} report of ${number} is the bytes tavrix-cli report writes`, async () => {
            const cli = runCli(['report', number, '--today', TODAY, ...(format === 'htm' ? ['--html'] : [])]);
            assert.equal(cli.status, 0);
            // The command line writes its own clock's time: the page is given the same moment.
            const time = /\d\d\/\d\d\/\d\d (\d\d:\d\d:\d\d)/.exec(cli.stdout.toString('latin1'))?.[1];
            assert.ok(time, 'the report holds the time it was written');
            const page = await openPage(browser.context, `today=${TODAY}&now=${time}`);
            await typeNumber(page, number);
            await page.click('#save');
            await page.check(`#save-box input[value="${format}"]`);
            const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-ok')]);
            assert.equal(download.suggestedFilename(), `${number}.${format}`);
            const bytes = fs.readFileSync(await download.path());
            assert.ok(bytes.includes('\r\n'), 'CR LF line ends');
            assert.ok(bytes.equals(cli.stdout), `the ${format} report differs from tavrix-cli's`);
            await page.close();
        });
    }

    test('nothing to save without a valid number', async () => {
        const page = await openPage(browser.context);
        for (const typed of ['', '80021545', '8002154531']) {
            await typeNumber(page, typed);
            await takeMessage(page);
            await page.click('#save');
            const expected = runCli(['report', typed || '0', '--today', TODAY]);
            assert.equal(expected.status, 1);
            assert.equal(await takeMessage(page), expected.message, `field "${typed}"`);
            assert.equal(await page.locator('#save-box[open]').count(), 0);
        }
        await page.close();
    });
});

describe('the generator', () => {
    test('lists what tavrix-cli generate lists, refuses as it does, and a tap analyses a number', async () => {
        const page = await openPage(browser.context);
        await page.click('#open-generator');
        const listed = () => page.$$eval('#gen-list button', (bs) => bs.map((b) => b.textContent));

        // The fields as the window opens.
        await page.click('#gen-show');
        assert.deepEqual(await listed(), runCli(['generate', '1', '1', '1990', 'Варна', 'мъж']).lines);
        assert.equal(await page.inputValue('#gen-day'), '01');
        assert.equal(await page.inputValue('#gen-month'), '01');

        await page.fill('#gen-day', '29');
        await page.fill('#gen-month', '2');
        await page.fill('#gen-year', '2004');
        await page.selectOption('#gen-region', { label: 'Благоевград' });
        await page.check('#gen-female');
        await page.click('#gen-show');
        const numbers = await listed();
        assert.deepEqual(numbers, runCli(['generate', '29', '2', '2004', 'Благоевград', 'жена']).lines);
        assert.equal(numbers.length, 22);
        assert.equal(await page.inputValue('#gen-month'), '02');
        // Said for a finger and for a mouse alike.
        assert.equal(await page.textContent('#gen-count'),
            'Това са всички (22) възможни комбинации на ЕГН-та. Докосни или щракни номер, за да го анализираш.');

        // A refusal leaves the list as it was.
        await page.fill('#gen-day', '31');
        await page.fill('#gen-month', '4');
        await page.fill('#gen-year', '1990');
        await page.click('#gen-show');
        assert.equal(await takeMessage(page), runCli(['generate', '31', '4', '1990', 'Варна', 'мъж']).message);
        assert.deepEqual(await listed(), numbers);

        // The stepping keys keep a day within 1..31.
        await page.fill('#gen-day', '30');
        await page.focus('#gen-day');
        await page.keyboard.press('ArrowUp');
        await page.keyboard.press('ArrowUp');
        assert.equal(await page.inputValue('#gen-day'), '31');
        await page.fill('#gen-day', '5');
        await page.keyboard.press('PageDown');
        assert.equal(await page.inputValue('#gen-day'), '1');

        await page.click(`#gen-list button >> text=${numbers[3]}`);
        assert.equal(await page.locator('#generator[open]').count(), 0);
        assert.equal(await page.inputValue('#number'), numbers[3]);
        assert.deepEqual(await shownRows(page), cliProfile(numbers[3], TODAY).lines);
        await page.close();
    });
});

describe('the names dictionary', () => {
    const entries = fs.readFileSync(path.join(repoRoot, 'data/names.tsv'), 'utf8')
        .split('\n').slice(1).filter(Boolean).map((line) => line.split('\t'));

    test('a search lists the names that hold it, and a name shows its meaning', async () => {
        const page = await openPage(browser.context);
        await page.click('#open-names');
        const visible = () => page.$$eval('#names-list li:not([hidden]) button', (bs) => bs.map((b) => b.textContent));

        assert.deepEqual(await visible(), entries.map(([name]) => name));
        for (const [typed, wanted] of [['адриан', 'АДРИАН'], ['МАРИЯ', 'МАРИЯ'], ['ястр', 'ЯСТР']]) {
            await page.fill('#names-search', typed);
            assert.deepEqual(await visible(), entries.map(([n]) => n).filter((n) => n.includes(wanted)), typed);
        }
        await page.fill('#names-search', 'адриан');
        await page.click('#names-list button >> text="АДРИАН"');
        assert.equal(await page.textContent('#names-meaning'), 'Адриан е името на известен римски император.');
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#names[open]').count(), 0);
        await page.close();
    });
});

describe('the biorhythm chart', () => {
    // The desktop chart's legend words and colours, read from its source.
    const desktop = fs.readFileSync(path.join(repoRoot, 'mainwindow/BiorhythmWindow.cpp'), 'utf8');
    const colours = [...desktop.match(/colours\{([^}]*)\}/)[1].matchAll(/QColor\((\d+), (\d+), (\d+)\)/g)]
        .map((m) => `rgb(${m[1]}, ${m[2]}, ${m[3]})`);
    // The legend words both draw come from the one table of cycles.
    const fields = fs.readFileSync(path.join(repoRoot, 'profile/Fields.h'), 'utf8');
    const names = [...fields.match(/kCycles\{\{([^;]*)\}\};/)[1].matchAll(/\{"[a-z]+", "([^"]+)"\}/g)]
        .map((m) => m[1]);
    assert.equal(names.length, 3);
    const periods = [23, 28, 33];
    const halves = [11, 14, 16];

    // The days the "Критични дни" entry lists, per cycle.
    function listedDays(rows) {
        const first = rows.findIndex((r) => r.startsWith('Критични дни|'));
        const text = rows[first].slice(rows[first].indexOf('|') + 1);
        const m = /физическо: ([\d, ]*?)\s*емоционално: ([\d, ]*?)\s*интелектуално: ([\d, ]*)$/.exec(text);
        assert.ok(m, `the row reads ${text}`);
        return m.slice(1).map((list) => list.split(',').map((d) => d.trim()).filter(Boolean).map(Number));
    }

    // The number, its birth date and today: an ordinary month, a leap February ending today,
    // a 30-day month on its first day.
    const cases = [
        ['8002154530', '1980-02-15', '2025-01-10'],
        [withCheckDigit('840229094'), '1984-02-29', '2024-02-29'],
        [withCheckDigit('500305905'), '1950-03-05', '2025-04-01'],
    ];
    for (const [number, birth, today] of cases) {
        test(`${number} on ${today}: the curves, the critical days of its row, today`, async () => {
            const cli = cliProfile(number, today);
            assert.equal(cli.status, 0);
            const expected = listedDays(cli.lines);
            const page = await openPage(browser.context, `today=${today}`);
            await typeNumber(page, number);
            assert.deepEqual(listedDays(await shownRows(page)), expected);

            // A click on the row opens the chart.
            await page.click('#rows tr.opens-chart td.label');
            await page.waitForSelector('#biorhythm[open]');
            const chart = await page.$eval('#biorhythm svg', (svg) => {
                const attr = (el, name) => Number(el.getAttribute(name));
                const points = (el) => el.getAttribute('points').split(' ').map((p) => p.split(',').map(Number));
                return {
                    caption: document.getElementById('biorhythm-caption').textContent,
                    axis: attr(svg.querySelector('line.axis'), 'y1'),
                    high: attr(svg.querySelector('line.high'), 'y1'),
                    curves: [...svg.querySelectorAll('polyline.curve')].map((c) => ({
                        cycle: attr(c, 'data-cycle'), colour: c.getAttribute('stroke'), points: points(c),
                    })),
                    marks: [...svg.querySelectorAll('circle.critical')].map((c) => ({
                        cycle: attr(c, 'data-cycle'), day: attr(c, 'data-day'),
                        x: attr(c, 'cx'), y: attr(c, 'cy'), colour: c.getAttribute('fill'),
                    })),
                    today: [...svg.querySelectorAll('line.today')].map((l) => ({ day: attr(l, 'data-day'), x: attr(l, 'x1') })),
                    legend: [...svg.querySelectorAll('.legend text')].map((t) => t.textContent),
                    legendInside: [...svg.querySelectorAll('.legend text')].every((t) => {
                        const box = t.getBBox();
                        const view = svg.viewBox.baseVal;
                        return box.x + box.width <= view.width && box.y + box.height <= view.height;
                    }),
                    legendColours: [...svg.querySelectorAll('.legend line[stroke-width]')].map((l) => l.getAttribute('stroke')),
                };
            });
            assert.equal(chart.caption, 'Биоритъм');
            const [year, month, day] = today.split('-').map(Number);
            const daysBefore = (Date.UTC(year, month - 1, 1) - Date.parse(`${birth}T00:00:00Z`)) / 86400000;
            const lastDay = new Date(Date.UTC(year, month, 0)).getUTCDate();

            // Each curve rises from the axis at the birth: at day D it stands at
            // sin(2π·(days from the birth to day D) / period), once from the first to the last day.
            assert.deepEqual(chart.curves.map((c) => c.colour), colours);
            const half = chart.axis - chart.high;
            const wholeDays = chart.curves.map((c) => c.points.filter((_, i) => i % 8 === 0));
            for (const [c, points] of wholeDays.entries()) {
                assert.equal(points.length, lastDay, `cycle ${c}: a point for every day`);
                for (const [i, [, y]] of points.entries()) {
                    const value = Math.sin((2 * Math.PI * (daysBefore + i)) / periods[c]);
                    assert.ok(Math.abs(y - (chart.axis - value * half)) < 0.02, `cycle ${c}, day ${i + 1}`);
                }
            }

            // The marks: on each curve, the days its row lists, each a fresh start or half a
            // period (rounded down) before or after one, drawn on the curve at that day in the curve's colour.
            const marked = [0, 1, 2].map((c) => chart.marks.filter((m) => m.cycle === c).map((m) => m.day));
            assert.deepEqual(marked, expected);
            for (const m of chart.marks) {
                const p = periods[m.cycle];
                assert.ok([0, halves[m.cycle], p - halves[m.cycle]].includes((daysBefore + m.day - 1) % p),
                          `day ${m.day} is critical for cycle ${m.cycle}`);
                assert.deepEqual([m.x, m.y], wholeDays[m.cycle][m.day - 1], `the mark of day ${m.day}`);
                assert.equal(m.colour, colours[m.cycle]);
            }

            // Today is marked at its day.
            assert.equal(chart.today.length, 1);
            assert.equal(chart.today[0].day, day);
            assert.equal(chart.today[0].x, wholeDays[0][day - 1][0]);
            assert.deepEqual(chart.legend, [
                ...names.map((name, c) => `${name} (${periods[c]} дни)`), 'критичен ден', `днес, ${day}`]);
            assert.deepEqual(chart.legendColours, colours);
            assert.ok(chart.legendInside, 'the legend fits in the chart');
            await page.screenshot({ path: path.join(artifactsDir, `biorhythm-${number}.png`) });

            // Esc closes it; Enter on the focused row opens it again, the close button closes it.
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#biorhythm[open]').count(), 0);
            await page.focus('#rows tr.opens-chart[tabindex="0"]');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#biorhythm[open]');
            await page.click('#biorhythm-close');
            assert.equal(await page.locator('#biorhythm[open]').count(), 0);
            await page.close();
        });
    }

    test('only a shown profile offers the chart', async () => {
        const page = await openPage(browser.context);
        const offered = () => page.locator('#rows tr.opens-chart').count();
        await typeNumber(page, '8002154530');
        assert.ok((await offered()) >= 1);
        // A continuation of the row opens the chart as well.
        await page.locator('#rows tr.opens-chart').last().click();
        await page.waitForSelector('#biorhythm[open]');
        await page.keyboard.press('Escape');
        for (const typed of ['8002154531', BONUS]) {
            await typeNumber(page, typed);
            await takeMessage(page);
            assert.equal(await offered(), 0, typed);
        }
        await page.close();
    });
});

describe('About', () => {
    test('shows the About text of data/about.txt with the version and the web paragraphs put in', async () => {
        const page = await openPage(browser.context);
        await page.click('#open-about');
        const text = await page.textContent('#about-text');
        const version = fs.readFileSync(path.join(repoRoot, 'cmake/Product.cmake'), 'utf8')
            .match(/^set\(TAVRIX_VERSION ([0-9.]+)\)/m)[1];
        const piece = (name) => fs.readFileSync(path.join(repoRoot, `data/about/web-${name}.txt`), 'utf8')
            .replace(/\n$/, '');
        const about = fs.readFileSync(path.join(repoRoot, 'data/about.txt'), 'utf8')
            .replaceAll('@TAVRIX_VERSION@', version)
            .replace('@ABOUT_REQUIREMENTS@', piece('requirements'))
            .replace('@ABOUT_USE@', piece('use'));
        assert.equal(text, about);
        // The page's own truths, not the desktop program's.
        for (const wrong of ['800 x 600', 'Qt 6', 'двойно щракване'])
            assert.ok(!text.includes(wrong), wrong);
        assert.equal(await page.title(), `Tavrix ${version}`);
        assert.equal(await page.textContent('#main .caption'), `Tavrix ${version} Final`);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#about[open]').count(), 0);
        await page.close();
    });
});

describe('the boxes', () => {
    test('every box writes its OK button one way, ОК in Cyrillic', async () => {
        const page = await openPage(browser.context);
        const oks = await page.$$eval('dialog button', (bs) => bs.map((b) => b.textContent.trim())
            .filter((t) => /^[OoОо][KkКк]$/.test(t)));
        assert.ok(oks.length >= 2, oks.join());
        for (const ok of oks) assert.equal(ok, '\u041e\u041a', `${ok} is not ОК in Cyrillic`);
        await page.close();
    });
});

describe('the device keeps the number', () => {
    test('screenshots at phone and desktop width', async () => {
        const page = await openPage(browser.context);
        await typeNumber(page, '8002154530');
        await page.screenshot({ path: path.join(artifactsDir, 'desktop.png') });
        await page.setViewportSize({ width: 360, height: 740 });
        await page.screenshot({ path: path.join(artifactsDir, 'phone.png') });
        // Nothing is wider than the phone's screen but the list's own scrolling.
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(overflow <= 360, `the page is ${overflow} px wide at 360 px`);
        await page.close();
    });

    test('no cookie, no storage, and the page forbids requests elsewhere', async () => {
        const page = await browser.context.newPage();
        await page.goto(`${site.origin}/?today=${TODAY}`);
        await page.waitForSelector('html[data-state="ready"]');
        await typeNumber(page, '8002154530');
        assert.deepEqual(await browser.context.cookies(), []);
        const kept = await page.evaluate(async () => ({
            cookie: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
            caches: (await caches.keys()).length,
        }));
        assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: 0, caches: 0 });
        // The Content-Security-Policy refuses a request to another address (this page alone is
        // not watched for console errors: the refusal logs one).
        const refused = await page.evaluate(() => new Promise((resolve) => {
            document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective));
            fetch('http://127.0.0.2:9/').catch(() => {});
        }));
        assert.equal(refused, 'connect-src');
        await page.close();
    });

    test('nothing was requested outside the origin and no error was logged', () => {
        assert.deepEqual(problems, []);
    });
});
