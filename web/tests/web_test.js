// The web edition in a real browser (Debian's Chromium, headless), checked against tavrix-cli:
// the rows a typed number shows, the refusals, the bonus listing, both reports byte for byte,
// the generator, the names dictionary, the biorhythm chart and the About text; the touch and
// desktop layouts at a phone's, a landscape phone's, a tablet's and a desktop's size; the
// keyboard, screen-reader roles and axe-core in every state of the page; working offline,
// installing, the server's compression and caching; and that the page asks for nothing outside
// its own origin, logs no error and keeps nothing but its own files.
//
// Run by scripts/web-test.sh after building the site (build-web/site) and the command line
// (build/cli/tavrix-cli). Screenshots go to build-web/test-artifacts.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { createRequire } from 'node:module';
import zlib from 'node:zlib';

import {
    artifactsDir, cliPath, DEVICES, launchBrowser, launchPersistent, repoRoot, serveSite, siteDir,
} from './harness.js';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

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

// Every file of the built site, relative to it.
function listSite(dir = siteDir) {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => (e.isDirectory()
        ? listSite(path.join(dir, e.name)).map((f) => `${e.name}/${f}`)
        : [e.name]));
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

// The rows are built a part at a time: the list is whole once its body is no longer busy.
const rowsDone = (page) => page.waitForSelector('#rows tbody:not([aria-busy])', { state: 'attached' });

async function typeNumber(page, text) {
    await page.focus('#number');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(text);
}

// What the touch layout says in the line under the field; '' when nothing.
const statusLine = (page, id = 'field-status') => page.$eval(`#${id}`, (p) => p.textContent);

// The text of the open message box, closed with its OK button; null when none is open.
async function takeMessage(page) {
    if (!(await page.locator('#message[open]').count())) return null;
    const text = await page.locator('#message-text').textContent();
    await page.click('#message-ok');
    await page.waitForSelector('#message:not([open])', { state: 'attached' });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    return text;
}

async function shownRows(page) {
    await rowsDone(page);
    return page.$$eval('#rows tbody tr', (trs) =>
        trs.map((tr) => `${tr.cells[0].textContent}|${tr.cells[1].textContent}`));
}

const shownIcons = (page) =>
    page.$$eval('#icons img', (imgs) =>
        imgs.map((img) => (img.hidden ? '' : new URL(img.src).pathname.split('/').pop())));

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
        const listed = async () => {
            await page.waitForSelector('#gen-list:not([aria-busy])', { state: 'attached' });
            return page.$$eval('#gen-list [role="option"]', (os) => os.map((o) => o.textContent));
        };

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

        await page.click(`#gen-list [role="option"] >> text=${numbers[3]}`);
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
        await page.waitForSelector('#names-list:not([aria-busy])');
        const visible = () => page.$$eval('#names-list [role="option"]:not([hidden])', (os) => os.map((o) => o.textContent));

        assert.deepEqual(await visible(), entries.map(([name]) => name));
        for (const [typed, wanted] of [['адриан', 'АДРИАН'], ['МАРИЯ', 'МАРИЯ'], ['ястр', 'ЯСТР']]) {
            await page.fill('#names-search', typed);
            assert.deepEqual(await visible(), entries.map(([n]) => n).filter((n) => n.includes(wanted)), typed);
        }
        await page.fill('#names-search', 'адриан');
        await page.click('#names-list [role="option"] >> text="АДРИАН"');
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
            await page.click('#rows tr[data-field="critical_days"] td.value');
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

            // Esc closes it; Enter on the entry's label opens it again, the close button closes it.
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#biorhythm[open]').count(), 0);
            // Closing gives the focus back to the number field, once the close event has run.
            await page.waitForFunction(() => document.activeElement?.id === 'number');
            await page.focus('#rows tr[data-field="critical_days"] button.opens-chart');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#biorhythm[open]');
            await page.click('#biorhythm-close');
            assert.equal(await page.locator('#biorhythm[open]').count(), 0);
            await page.close();
        });
    }

    test('only a shown profile offers the chart', async () => {
        const page = await openPage(browser.context);
        const offered = async () => {
            await rowsDone(page);
            return page.locator('#rows .opens-chart').count();
        };
        await typeNumber(page, '8002154530');
        assert.equal(await offered(), 1);
        // Its value opens the chart as well.
        await page.locator('#rows tr:has(.opens-chart) td.value').click();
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
    test('shows the About text of data/about.txt with the version and the web paragraphs, laid out for the width', async () => {
        const version = fs.readFileSync(path.join(repoRoot, 'cmake/Product.cmake'), 'utf8')
            .match(/^set\(TAVRIX_VERSION ([0-9.]+)\)/m)[1];
        const piece = (name) => fs.readFileSync(path.join(repoRoot, `data/about/web-${name}.txt`), 'utf8')
            .replace(/\n$/, '');
        const about = fs.readFileSync(path.join(repoRoot, 'data/about.txt'), 'utf8')
            .replaceAll('@TAVRIX_VERSION@', version)
            .replace('@ABOUT_REQUIREMENTS@', piece('requirements'))
            .replace('@ABOUT_USE@', piece('use'));
        const words = (text) => text.split(/\s+/).filter(Boolean);
        for (const device of ['desktop', 'phone']) {
            const context = await browser.newContext(DEVICES[device]);
            const page = await openPage(context);
            await page.click('#open-about');
            const shown = await page.$eval('#about-text', (t) => ({
                words: t.innerText,
                blocks: [...t.children].map((b) => b.tagName),
                items: t.querySelectorAll('li').length,
                // Whether any line of the text runs past the box: a reflowed text never does.
                wider: t.scrollWidth > t.clientWidth,
            }));
            // Every word, in its order; a paragraph for each block between blank lines, the
            // lines beginning with "-" as list items.
            assert.deepEqual(words(shown.words), words(about.replace(/^(\s*)- /gm, '$1')), device);
            assert.equal(shown.items, about.split('\n').filter((l) => /^\s*- /.test(l)).length, device);
            assert.ok(shown.blocks.length >= about.split(/\n\s*\n/).filter((b) => b.trim()).length, device);
            assert.equal(shown.wider, false, device);
            // The page's own truths, not the desktop program's.
            for (const wrong of ['800 x 600', 'Qt 6', 'двойно щракване'])
                assert.ok(!shown.words.includes(wrong), wrong);
            assert.equal(await page.title(), `Tavrix ${version}`);
            assert.equal(await page.textContent('#main .caption'), `Tavrix ${version} Final`);
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#about[open]').count(), 0);
            await context.close();
        }
    });
});

describe('the layouts', () => {
    const layoutOf = (page) => page.evaluate(() =>
        getComputedStyle(document.documentElement).getPropertyValue('--layout').trim());

    // What a user of the layout meets: text and field sizes, targets, no sideways scrolling, each
    // entry whole, and on the touch layout its label above its value.
    const measure = (touch) => {
        const px = (el) => parseFloat(getComputedStyle(el).fontSize);
        const visible = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
        const box = (el) => el.getBoundingClientRect();
        const small = [];
        const targets = 'button, input, select, [role="option"], .gen-sex label, .formats label';
        for (const el of document.querySelectorAll(targets)) {
            if (!visible(el) || el.closest('dialog:not([open])')) continue;
            // On the desktop the critical days' label keeps the list's row height; axe-core's
            // target-size rule (with its spacing exception) judges it there.
            if (!touch && el.matches('.opens-chart')) continue;
            // A radio's target is its label.
            const target = el.matches('input[type="radio"]') ? el.closest('label') : el;
            const r = box(target);
            const least = touch ? 48 : 24;
            if (r.width < least - 0.5 || r.height < least - 0.5)
                small.push(`${target.id || target.textContent.trim() || target.tagName} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
        }
        const fonts = [];
        for (const el of document.querySelectorAll('input:not([type="radio"]), select, button, td, [role="option"], .about-text p, .status, .names-meaning')) {
            if (!visible(el) || el.closest('dialog:not([open])')) continue;
            if (px(el) < (touch ? 16 : 12)) fonts.push(`${el.id || el.className || el.tagName} ${px(el)}px`);
        }
        const entries = [...document.querySelectorAll('#rows tbody tr')].map((tr) => {
            const [label, value] = [box(tr.cells[0]), box(tr.cells[1])];
            return {
                stacked: label.bottom <= value.top + 1 && Math.abs(label.left - value.left) < 2,
                beside: Math.abs(label.top - value.top) < 2 && value.left >= label.right - 1,
                cut: tr.cells[1].scrollWidth > tr.cells[1].clientWidth + 1,
            };
        });
        return {
            overflow: document.documentElement.scrollWidth - innerWidth,
            small, fonts,
            stacked: entries.every((e) => e.stacked),
            beside: entries.every((e) => e.beside),
            cut: entries.filter((e) => e.cut).length,
        };
    };

    const cases = [['phone', 'touch'], ['landscape', 'touch'], ['tablet', 'touch'], ['desktop', 'desktop']];
    for (const [device, layout] of cases) {
        test(`${device} (${DEVICES[device].viewport.width}x${DEVICES[device].viewport.height}): the ${layout} layout`, async () => {
            const touch = layout === 'touch';
            const context = await browser.newContext(DEVICES[device]);
            const requested = [];  // by the page and its service worker
            context.on('request', (r) => requested.push(new URL(r.url()).pathname));
            const page = await openPage(context);
            assert.equal(await layoutOf(page), layout);
            assert.deepEqual((await page.evaluate(measure, touch)).small, [], 'the empty page');

            const number = '8002154530';
            await typeNumber(page, number);
            assert.deepEqual(await shownRows(page), cliProfile(number, TODAY).lines, 'whole entries');
            await page.screenshot({ path: path.join(artifactsDir, `${device}.png`) });
            const main = await page.evaluate(measure, touch);
            assert.ok(main.overflow <= 0, `the page scrolls ${main.overflow} px sideways`);
            assert.deepEqual(main.small, [], 'targets too small');
            assert.deepEqual(main.fonts, [], 'text too small');
            assert.equal(main.cut, 0, 'values cut');
            assert.ok(touch ? main.stacked : main.beside, touch ? 'labels above values' : 'labels beside values');
            // The side picture is fetched only where it shows.
            assert.equal(requested.some((p) => p.endsWith('/side-picture.svg')), !touch, 'the side picture');

            // The windows.
            await page.click('#open-generator');
            await page.click('#gen-show');
            const generator = await page.evaluate(measure, touch);
            assert.deepEqual([generator.small, generator.fonts, generator.overflow <= 0], [[], [], true], 'the generator');
            await page.click('dialog[open] [data-close]');
            await page.click('#open-names');
            await page.fill('#names-search', 'мар');
            const names = await page.evaluate(measure, touch);
            assert.deepEqual([names.small, names.fonts, names.overflow <= 0], [[], [], true], 'the names');
            await page.click('dialog[open] [data-close]');
            await page.click('#open-about');
            const about = await page.evaluate(measure, touch);
            assert.deepEqual([about.small, about.fonts, about.overflow <= 0], [[], [], true], 'About');
            await page.click('dialog[open] [data-close]');

            // The chart is drawn for its width: its labels are 11 px or more on the screen.
            await page.click('#rows .opens-chart');
            await page.waitForSelector('#biorhythm[open]');
            const chart = await page.$eval('#biorhythm svg', (svg) => {
                const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
                return {
                    scale,
                    smallest: Math.min(...[...svg.querySelectorAll('text')].map((t) => parseFloat(getComputedStyle(t).fontSize) * scale)),
                    right: svg.getBoundingClientRect().right,
                };
            });
            assert.ok(Math.abs(chart.scale - 1) < 0.02, `the chart is drawn at ${chart.scale} of its size`);
            assert.ok(chart.smallest >= 11, `a chart label of ${chart.smallest} px`);
            assert.ok(chart.right <= DEVICES[device].viewport.width, 'the chart fits');
            await page.screenshot({ path: path.join(artifactsDir, `${device}-chart.png`) });
            await context.close();
        });
    }

    test('the touch layout says its messages in a line under the field, the same texts', async () => {
        const context = await browser.newContext(DEVICES.phone);
        const page = await openPage(context);
        const open = () => page.locator('dialog[open]').count();
        const wrong = '8002154531';
        await typeNumber(page, wrong);
        assert.equal(await statusLine(page), cliProfile(wrong, TODAY).message);
        assert.equal(await page.getAttribute('#field-status', 'role'), 'alert');
        assert.equal(await open(), 0);
        assert.deepEqual(await shownRows(page), []);
        await page.screenshot({ path: path.join(artifactsDir, 'phone-message.png') });
        // The next digit takes the line away.
        await page.keyboard.press('Backspace');
        assert.equal(await statusLine(page), '');

        await typeNumber(page, BONUS);
        assert.equal(await statusLine(page), 'Бонус - всички зодии!');
        assert.deepEqual(await shownRows(page), cliProfile(BONUS, TODAY).lines);
        assert.equal(await open(), 0);

        await typeNumber(page, '800215');
        await page.click('#save');
        assert.equal(await statusLine(page), runCli(['report', '800215', '--today', TODAY]).message);

        await page.click('#open-generator');
        await page.fill('#gen-day', '31');
        await page.fill('#gen-month', '4');
        await page.click('#gen-show');
        assert.equal(await statusLine(page, 'gen-status'),
                     runCli(['generate', '31', '4', '1990', 'Варна', 'мъж']).message);
        assert.equal(await open(), 1);
        await context.close();
    });
});

describe('the keyboard and screen readers', () => {
    const entries = fs.readFileSync(path.join(repoRoot, 'data/names.tsv'), 'utf8')
        .split('\n').slice(1).filter(Boolean).map((line) => line.split('\t'));
    const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
    const current = (page, list) => page.$eval(list, (l) => {
        const option = document.getElementById(l.getAttribute('aria-activedescendant'));
        return option && { text: option.textContent, selected: option.getAttribute('aria-selected') };
    });

    test('the names are a list box: one Tab stop, arrow keys, type-ahead; Enter closes nothing', async () => {
        const page = await openPage(browser.context);
        await page.click('#open-names');
        assert.equal(await focused(page), 'names-search');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#names[open]').count(), 1, 'Enter in the search');
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), 'names-list');
        assert.equal(await page.getAttribute('#names-list', 'role'), 'listbox');
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await current(page, '#names-list'), { text: entries[0][0], selected: 'true' });
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await current(page, '#names-list'), { text: entries[1][0], selected: 'true' });
        assert.equal(await page.textContent('#names-meaning'), entries[1][1]);
        await page.keyboard.press('End');
        assert.equal((await current(page, '#names-list')).text, entries.at(-1)[0]);
        await page.keyboard.press('Home');
        assert.equal((await current(page, '#names-list')).text, entries[0][0]);
        // Letters typed one after another make one prefix, pressed as keys of a Bulgarian keyboard.
        const cdp = await browser.context.newCDPSession(page);
        for (const key of 'мар') {
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key });
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
        }
        const mar = entries.find(([n]) => n.startsWith('МАР'));
        assert.equal((await current(page, '#names-list')).text, mar[0]);
        assert.equal(await page.textContent('#names-meaning'), mar[1]);
        assert.equal(await page.$$eval('#names-list [aria-selected="true"]', (os) => os.length), 1);
        // The one Tab stop: the next one is the close button, where Enter closes the window.
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), 'Затвори');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#names[open]').count(), 0);
        await page.close();
    });

    test('the generator from the keyboard: Enter on a radio closes nothing, Enter on a number analyses it', async () => {
        const page = await openPage(browser.context);
        await page.click('#open-generator');
        await page.check('#gen-female');
        await page.focus('#gen-female');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#generator[open]').count(), 1, 'Enter on the sex radio');
        await page.focus('#gen-year');
        await page.keyboard.press('Enter');  // generates
        const numbers = runCli(['generate', '1', '1', '1990', 'Варна', 'жена']).lines;
        await page.waitForSelector('#gen-list:not([aria-busy])', { state: 'attached' });
        assert.equal(await page.locator('#gen-list [role="option"]').count(), numbers.length);
        await page.focus('#gen-list');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        assert.equal((await current(page, '#gen-list')).text, numbers[1]);
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#generator[open]').count(), 0);
        assert.equal(await page.inputValue('#number'), numbers[1]);
        assert.deepEqual(await shownRows(page), cliProfile(numbers[1], TODAY).lines);
        await page.close();
    });

    test('the message box is an alert dialog described by its message, closed by OK', async () => {
        const page = await openPage(browser.context);
        const wrong = '8002154531';
        await typeNumber(page, wrong);
        await page.waitForSelector('#message[open]');
        const cdp = await browser.context.newCDPSession(page);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const box = nodes.find((n) => n.role?.value === 'alertdialog');
        assert.ok(box, 'an alertdialog in the accessibility tree');
        assert.equal(box.name?.value, 'Tavrix');
        assert.equal(box.description?.value, cliProfile(wrong, TODAY).message);
        assert.equal(await focused(page), 'message-ok');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#message[open]').count(), 0);
        await page.close();
    });

    // Each state of the page, reached as a user would, for axe-core to check.
    const STATES = [
        ['empty', async () => {}],
        ['profile', async (page) => { await typeNumber(page, '8002154530'); await rowsDone(page); }],
        ['message', async (page) => { await typeNumber(page, '8002154531'); }],
        ['generator', async (page) => {
            await page.click('#open-generator');
            await page.click('#gen-show');
            await page.focus('#gen-list');
            await page.keyboard.press('ArrowDown');
        }],
        ['names', async (page) => {
            await page.click('#open-names');
            await page.fill('#names-search', 'ан');
            await page.focus('#names-list');
            await page.keyboard.press('ArrowDown');
        }],
        ['chart', async (page) => {
            await typeNumber(page, '8002154530');
            await page.click('#rows .opens-chart');
            await page.waitForSelector('#biorhythm[open]');
        }],
        ['About', async (page) => { await page.click('#open-about'); }],
        ['all-signs', async (page) => {
            await typeNumber(page, BONUS);
            await takeMessage(page);
            await rowsDone(page);
        }],
    ];
    const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

    for (const device of ['phone', 'desktop']) {
        test(`axe-core finds nothing in any state at ${DEVICES[device].viewport.width} px, light and dark`, async () => {
            const found = [];
            const context = await browser.newContext(DEVICES[device]);
            for (const [state, reach] of STATES) {
                const page = await openPage(context);
                await reach(page);
                await page.evaluate(axeSource);
                // The dark theme changes only colours: there contrast alone is checked.
                for (const scheme of ['light', 'dark']) {
                    await page.emulateMedia({ colorScheme: scheme });
                    const options = scheme === 'light'
                        ? { runOnly: { type: 'tag', values: TAGS } }
                        : { runOnly: { type: 'rule', values: ['color-contrast'] } };
                    const { violations, passes } = await page.evaluate((o) => axe.run(document, o), options);
                    assert.ok(passes.length > 0, 'axe ran its rules');
                    for (const v of violations)
                        found.push(`${scheme} ${state}: ${v.id} (${v.impact}) ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
                }
                await page.close();
            }
            await context.close();
            assert.deepEqual(found, []);
        });
    }
});

describe('typing', () => {
    // The digits 8002154530 in other scripts' decimal digits.
    const scripts = [
        ['Arabic-Indic', '٨٠٠٢١٥٤٥٣٠'],
        ['Eastern Arabic-Indic', '۸۰۰۲۱۵۴۵۳۰'],
        ['Devanagari', '८००२१५४५३०'],
        ['full-width', '８００２１５４５３０'],
        ['mathematical bold', '𝟖𝟎𝟎𝟐𝟏𝟓𝟒𝟓𝟑𝟎'],
        ['mixed with letters and blanks', '8 0a0 ٢١٥ ४५३٠'],
    ];
    test('any decimal digit becomes 0-9, typed or pasted', async () => {
        const page = await openPage(browser.context);
        const expected = cliProfile('8002154530', TODAY).lines;
        for (const [what, text] of scripts) {
            await typeNumber(page, text);
            assert.equal(await page.inputValue('#number'), '8002154530', what);
            assert.deepEqual(await shownRows(page), expected, what);
        }
        await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.origin });
        await page.evaluate(() => navigator.clipboard.writeText('ЕГН ５００３０５９０５９'));
        await page.focus('#number');
        await page.keyboard.press('Control+A');
        await page.keyboard.press('Control+V');
        assert.equal(await page.inputValue('#number'), '5003059059');
        await page.close();
    });

    test('digits typed while the module still loads are answered once it is in', async () => {
        const context = await browser.newContext({ serviceWorkers: 'block' });
        const page = await context.newPage();
        watch(page, site.origin);
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        await page.route('**/*.wasm', async (route) => {
            await held;
            await route.continue();
        });
        await page.goto(`${site.origin}/?today=${TODAY}`);
        await page.waitForSelector('#number:not([disabled])');
        assert.equal(await page.getAttribute('html', 'data-state'), null, 'the module is not in yet');
        await page.focus('#number');
        await page.keyboard.type('8002154530');
        assert.equal(await page.inputValue('#number'), '8002154530');
        assert.deepEqual(await page.$$eval('#rows tbody tr', (trs) => trs.length), 0);
        release();
        await page.waitForSelector('html[data-state="ready"]');
        assert.deepEqual(await shownRows(page), cliProfile('8002154530', TODAY).lines);
        await context.close();
    });

    test('a digit typed into a full field replaces the one after the caret', async () => {
        // The touch layout, where a wrong number's message takes no focus from the field.
        const context = await browser.newContext(DEVICES.phone);
        const page = await openPage(context);
        const caret = () => page.$eval('#number', (f) => f.selectionStart);
        await typeNumber(page, '8002154530');
        await page.keyboard.type('7');  // at the end: nothing to replace
        assert.equal(await page.inputValue('#number'), '8002154530');
        await page.keyboard.press('Home');
        await page.keyboard.type('9');
        assert.equal(await page.inputValue('#number'), '9002154530');
        assert.equal(await caret(page), 1);
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.type('٧x');  // a digit of another script overwrites too; a letter nothing
        assert.equal(await page.inputValue('#number'), '9007154530');
        assert.equal(await caret(page), 4);
        // The number made by overwriting is analysed like a typed one.
        await page.keyboard.press('Home');
        await page.keyboard.type('8002');
        assert.deepEqual(await shownRows(page), cliProfile('8002154530', TODAY).lines);
        await context.close();
    });
});

describe('an app that works offline', () => {
    test('the manifest makes the page installable', async () => {
        // Chromium installs nothing from a private window: a profile on disk.
        const { context, close } = await launchPersistent(DEVICES.phone);
        const page = await openPage(context);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
        assert.match(manifest.name, /[а-я]/, 'a Bulgarian name');
        assert.ok(manifest.short_name.length <= 12);
        assert.equal(manifest.display, 'standalone');
        assert.equal(manifest.lang, 'bg');
        assert.ok(manifest.start_url && manifest.theme_color);
        // The icons are the PNGs they say they are: the size in the file's header.
        const sizes = manifest.icons.map((icon) => {
            const png = fs.readFileSync(path.join(siteDir, icon.src));
            return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)} ${icon.sizes} ${icon.purpose}`;
        });
        assert.deepEqual(sizes, ['192x192 192x192 any', '512x512 512x512 any', '512x512 512x512 maskable']);
        await close();
    });

    test('after one visit the page opens and computes with no network', async () => {
        const context = await browser.newContext(DEVICES.phone);
        // Not watched: the request that shows the network is off logs an error.
        const page = await context.newPage();
        await page.goto(`${site.origin}/?today=${TODAY}`);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await context.setOffline(true);
        assert.equal(await page.evaluate(() => fetch('/no-such-file').then(() => 'online', () => 'offline')), 'offline');
        await page.reload();
        await page.waitForSelector('html[data-state="ready"]');
        const number = withCheckDigit('840229094');
        await typeNumber(page, number);
        assert.deepEqual(await shownRows(page), cliProfile(number, TODAY).lines);
        assert.deepEqual(await shownIcons(page), iconsFor(cliProfile(number, TODAY).lines));
        await page.waitForFunction(() => [...document.querySelectorAll('#icons img')].every((i) => i.complete && i.naturalWidth > 0));
        await page.click('#open-about');
        assert.match(await page.textContent('#about-text'), /Tavrix/);
        await context.close();
    });

    test('a new build takes effect on the next visit', async () => {
        const copy = fs.mkdtempSync(path.join(artifactsDir, 'site-'));
        fs.cpSync(siteDir, copy, { recursive: true });
        const server = await serveSite(copy);
        const context = await browser.newContext();
        try {
            const page = await context.newPage();
            await page.goto(`${server.origin}/`);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            const before = await page.evaluate(() => caches.keys());
            // A new build: another page and another worker version.
            const rewrite = (file, edit) => {
                const f = path.join(copy, file);
                fs.writeFileSync(f, edit(fs.readFileSync(f, 'utf8')));
                fs.rmSync(`${f}.gz`, { force: true });
            };
            rewrite('index.html', (t) => t.replace('<title>Tavrix', '<title>Нов Tavrix'));
            rewrite('sw.js', (t) => t.replace(/const VERSION = '([0-9a-f]+)'/, "const VERSION = 'new$1'"));
            await page.reload();
            assert.doesNotMatch(await page.title(), /Нов/, 'this visit still runs the kept files');
            // The new worker replaces the cache in the background.
            for (let i = 0; i < 200; ++i) {
                const now = await page.evaluate(() => caches.keys());
                if (now.length === 1 && now[0] !== before[0]) break;
                await page.waitForTimeout(100);
            }
            await page.reload();
            assert.match(await page.title(), /^Нов Tavrix/);
        } finally {
            await context.close();
            await server.close();
            fs.rmSync(copy, { recursive: true, force: true });
        }
    });
});

describe('served well', () => {
    function get(pathname, headers = {}) {
        return new Promise((resolve, reject) => {
            const request = http.get(`${site.origin}${pathname}`, { headers }, (response) => {
                const chunks = [];
                response.on('data', (c) => chunks.push(c));
                response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
            });
            request.on('error', reject);
        });
    }
    const hashed = listSite().filter((f) => /-[0-9a-f]{12}(\.|\/)/.test(f) && !f.endsWith('.gz'));
    const cases = [
        ['the page', '/', 'index.html', 'no-cache'],
        ['the worker', '/sw.js', 'sw.js', 'no-cache'],
        ['the manifest', '/manifest.webmanifest', 'manifest.webmanifest', 'no-cache'],
        ['the module', `/${hashed.find((f) => f.endsWith('.wasm'))}`, null, 'public, max-age=31536000, immutable'],
        ['the script', `/${hashed.find((f) => f.startsWith('app-'))}`, null, 'public, max-age=31536000, immutable'],
        ['a picture', `/${hashed.find((f) => f.endsWith('/side-picture.svg'))}`, null, 'public, max-age=31536000, immutable'],
    ];
    for (const [what, url, name, caching] of cases) {
        test(`${what}: gzip from its .gz copy, or as it is; cached as its name allows`, async () => {
            const file = fs.readFileSync(path.join(siteDir, name ?? url.slice(1)));
            const packed = await get(url, { 'accept-encoding': 'gzip, deflate, br' });
            assert.equal(packed.status, 200);
            assert.equal(packed.headers['content-encoding'], 'gzip');
            assert.ok(packed.body.length < file.length, 'smaller');
            assert.ok(zlib.gunzipSync(packed.body).equals(file));
            assert.equal(packed.headers['cache-control'], caching);
            const plain = await get(url, { 'accept-encoding': 'gzip;q=0, identity' });
            assert.equal(plain.headers['content-encoding'], undefined);
            assert.ok(plain.body.equals(file));
        });
    }

    test('nothing outside the site, nor a listing, is served', async () => {
        for (const url of ['/../README.md', '/%2e%2e/README.md', '/images%2f..%2f..%2fREADME.md',
                           '/icons/../../CMakeLists.txt', '/.git/config', '//etc/passwd', '/icons/',
                           '/index.html.gz', '/no-such-file', '/%00']) {
            const answer = await get(url);
            assert.equal(answer.status, 404, url);
        }
    });

    test('the page: no style sheet to wait for, a description, the style allowed by its hash', async () => {
        const page = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
        assert.doesNotMatch(page, /<link rel="stylesheet"/);
        assert.match(page, /<meta name="description" content="[^"]{50,}">/);
        const style = /<style>([\s\S]*)<\/style>/.exec(page)[1];
        const hash = crypto.createHash('sha256').update(style).digest('base64');
        assert.ok(page.includes(`style-src 'sha256-${hash}'`));
    });
});

describe('failures', () => {
    test('with JavaScript off only the note shows', async () => {
        const context = await browser.newContext({ javaScriptEnabled: false });
        const page = await context.newPage();
        await page.goto(`${site.origin}/`);
        assert.equal((await page.innerText('body')).trim(), 'Tavrix работи само с включен JavaScript.');
        await context.close();
    });

    test('a failed download of the module names the network', async () => {
        const context = await browser.newContext({ serviceWorkers: 'block' });
        const page = await context.newPage();
        await page.route('**/*.wasm', (route) => route.abort('internetdisconnected'));
        await page.goto(`${site.origin}/`);
        await page.waitForFunction(() => !document.getElementById('loading').textContent.startsWith('Зарежда'));
        const text = await page.textContent('#loading');
        assert.match(text, /връзката с мрежата/);
        assert.doesNotMatch(text, /браузър/);
        assert.equal(await page.getAttribute('#loading', 'role'), 'alert');
        await context.close();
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
    test('no cookie, no storage but the site\'s own files, and the page forbids requests elsewhere', async () => {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(`${site.origin}/?today=${TODAY}`);
        await page.waitForSelector('html[data-state="ready"]');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await typeNumber(page, '8002154530');
        assert.deepEqual(await context.cookies(), []);
        const kept = await page.evaluate(async () => {
            const names = await caches.keys();
            const urls = [];
            for (const name of names) urls.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
            return {
                cookie: document.cookie,
                local: localStorage.length,
                session: sessionStorage.length,
                databases: (await indexedDB.databases()).length,
                caches: names.length,
                urls,
            };
        });
        // The one cache holds the site's files, as they are on the server, and nothing else:
        // no number typed, no answer computed.
        // (The desktop's side picture is kept once a controlled page has shown it.)
        const notSide = (f) => !f.endsWith('/side-picture.svg');
        const siteFiles = listSite().filter((f) => !f.endsWith('.gz') && !['index.html', 'sw.js'].includes(f));
        assert.deepEqual(kept.urls.map((u) => u.slice(site.origin.length + 1)).filter(notSide).sort(),
                         ['', ...siteFiles.filter(notSide)].sort());
        delete kept.urls;
        assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: 0, caches: 1 });
        // The Content-Security-Policy refuses a request to another address (this page alone is
        // not watched for console errors: the refusal logs one).
        const refused = await page.evaluate(() => new Promise((resolve) => {
            document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective));
            fetch('http://127.0.0.2:9/').catch(() => {});
        }));
        assert.equal(refused, 'connect-src');
        await context.close();
    });

    test('nothing was requested outside the origin and no error was logged', () => {
        assert.deepEqual(problems, []);
    });
});
