// Tavrix in the browser: the page around the WebAssembly module (web/Bindings.cpp). Every
// value is computed by the module, on this device; the page sends nothing anywhere and keeps
// nothing but its own files (the service worker's cache, for working offline): no cookies, no
// storage. It has two layouts (style.css): the desktop window's, and a touch layout where
// messages are a line under the field instead of a box.

const $ = (id) => document.getElementById(id);

let tavrix = null;  // the module, once loaded
let tables = null;  // the module's tables: signs, sexes, biorhythm cycles
let shown = null;   // the number whose profile the list shows and the day it was shown for
const dateSettings = browserDateSettings();
// The pictures' folder: its name carries a hash of them, written into the page by the build.
const IMAGES = document.documentElement.dataset.images;

// ---- The module's calls ------------------------------------------------------------------

function call(name, ...args) {
    const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
    return tavrix.ccall(name, 'number', types, args);
}
const textOf = (pointer) => tavrix.UTF8ToString(pointer);
const answerMessage = () => textOf(tavrix._tavrix_message());
const answerText = () => textOf(tavrix._tavrix_text());
const linesOf = (text) => (text === '' ? [] : text.split('\n'));
const jsonOf = (pointer) => JSON.parse(textOf(pointer));

// ---- Today and now -----------------------------------------------------------------------

// The device's date and time. Tests fix them with ?today=YYYY-MM-DD&now=HH:MM:SS so that the
// page and tavrix-cli see the same day.
function clock() {
    const d = new Date();
    const now = {
        year: d.getFullYear(), month: d.getMonth() + 1, day: d.getDate(),
        hour: d.getHours(), minute: d.getMinutes(), second: d.getSeconds(),
    };
    const params = new URLSearchParams(location.search);
    const today = /^(\d{4})-(\d{2})-(\d{2})$/.exec(params.get('today') ?? '');
    if (today) [now.year, now.month, now.day] = today.slice(1).map(Number);
    const time = /^(\d{2}):(\d{2}):(\d{2})$/.exec(params.get('now') ?? '');
    if (time) [now.hour, now.minute, now.second] = time.slice(1).map(Number);
    return now;
}

// The short-date order (0 month-day-year, 1 day-month-year, 2 year-month-day) and separator
// of the browser's language, as the desktop reads the system's; day-month-year with "." when
// the browser does not tell.
function browserDateSettings() {
    try {
        const parts = new Intl.DateTimeFormat(undefined, {
            year: 'numeric', month: 'numeric', day: 'numeric',
        }).formatToParts(new Date(2001, 10, 22));
        const fields = parts.filter((p) => ['day', 'month', 'year'].includes(p.type));
        const order = { mdy: 0, dmy: 1, ymd: 2 }[fields.map((p) => p.type[0]).join('')];
        const first = parts.indexOf(fields[0]);
        const separator = parts[first + 1]?.type === 'literal' ? parts[first + 1].value : '';
        if (order !== undefined && separator) return { order, separator };
    } catch (e) {
        // No Intl: the Bulgarian settings below.
    }
    return { order: 1, separator: '.' };
}

// ---- Messages ----------------------------------------------------------------------------

const touchLayout = () =>
    getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'touch';

// Shows a message box with an OK button; resolves once it is closed.
function showMessage(text) {
    const box = $('message');
    $('message-text').textContent = text;
    return new Promise((resolve) => {
        box.addEventListener('close', () => resolve(), { once: true });
        box.showModal();
        $('message-ok').focus();
    });
}

// A message of the program: on the touch layout a line under the field it concerns (an alert
// that screen readers read out), on the desktop layout the message box. Resolves once the user
// has read it: at once for the line, on OK for the box.
function notify(text, line = $('field-status')) {
    if (!touchLayout()) return showMessage(text);
    line.textContent = '';
    line.textContent = text.trim();
    return Promise.resolve();
}

// ---- Lists built a part at a time --------------------------------------------------------

// Builds `count` elements with make(i) into `parent`: the first ones at once, so the first
// screenful shows without waiting, the rest a part after each frame, so that a long list never
// holds the page for long. `parent` is aria-busy meanwhile. Starting another build on the same
// parent stops the one before. Returns a function that finishes the build at once.
const building = new WeakMap();
function buildInParts(parent, count, make, done = () => {}) {
    const FIRST = 40;
    const PART = 200;
    const token = {};
    building.set(parent, token);
    let next = 0;
    const add = (upTo) => {
        const fragment = document.createDocumentFragment();
        for (; next < Math.min(upTo, count); ++next) fragment.append(make(next));
        parent.append(fragment);
        if (next < count) return false;
        parent.removeAttribute('aria-busy');
        if (building.get(parent) === token) building.delete(parent);
        done();
        return true;
    };
    parent.setAttribute('aria-busy', 'true');
    const later = () => requestAnimationFrame(() => setTimeout(step, 0));
    const step = () => {
        // A list taken off the page (a new profile in place of a listing) is left unfinished.
        if (building.get(parent) === token && next < count && parent.isConnected) {
            if (!add(next + PART)) later();
        }
    };
    if (!add(FIRST)) later();
    return () => {
        if (building.get(parent) === token && next < count) add(count);
    };
}

// ---- The result list ---------------------------------------------------------------------

const rowsBody = () => $('rows').tBodies[0];

// One row for each entry of the profile or the listing: its label and its whole value; then
// done(body). The body is aria-busy while a long listing is being built.
function showEntries(entries, done = () => {}) {
    const body = document.createElement('tbody');
    $('rows').replaceChild(body, rowsBody());
    buildInParts(body, entries.length, (i) => {
        const entry = entries[i];
        const tr = document.createElement('tr');
        const label = document.createElement('td');
        const value = document.createElement('td');
        label.className = 'label';
        value.className = 'value';
        label.textContent = entry.label;
        value.textContent = entry.text;
        if (entry.field) tr.dataset.field = entry.field;
        tr.append(label, value);
        return tr;
    }, () => done(body));
}

// The pictures of a person: the sign's drawing and glyph, and the sex's symbol.
function showIcons(sign, sex) {
    const pictures = [
        [$('icon-sign'), `sign-${sign.code}`, sign.name],
        [$('icon-glyph'), `glyph-${sign.code}`, `знак ${sign.name}`],
        [$('icon-sex'), sex.code, sex.name.toLowerCase()],
    ];
    for (const [img, file, alt] of pictures) {
        img.src = `${IMAGES}${file}.svg`;
        img.alt = alt;
        img.hidden = false;
    }
    $('icons').classList.remove('empty');
}

function hideIcons() {
    for (const id of ['icon-sign', 'icon-glyph', 'icon-sex']) $(id).hidden = true;
    $('icons').classList.add('empty');
}

function resetResults() {
    hideIcons();
    showEntries([]);
    shown = null;
}

// The critical days' entry opens the biorhythm chart: its label becomes a button, and a tap
// or a click anywhere on the entry opens it too.
function offerChart(body) {
    const tr = body.querySelector('tr[data-field="critical_days"]');
    if (!tr) return;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'opens-chart';
    button.title = 'Биоритъм';
    button.setAttribute('aria-haspopup', 'dialog');
    button.textContent = tr.cells[0].textContent;
    tr.cells[0].replaceChildren(button);
    tr.classList.add('has-chart');
}

// ---- The number field --------------------------------------------------------------------

const field = () => $('number');

// A decimal digit of any script as 0-9. Unicode assigns decimal digits only in runs that go
// from 0 to 9, so a digit's value is its distance from the start of its run, modulo 10.
const DECIMAL = /\p{Nd}/u;
function asciiDigit(character) {
    const code = character.codePointAt(0);
    if (code >= 0x30 && code <= 0x39) return character;
    let start = code;
    while (DECIMAL.test(String.fromCodePoint(start - 1))) --start;
    return String((code - start) % 10);
}
const digitsOf = (text) => Array.from(text).filter((c) => DECIMAL.test(c)).map(asciiDigit).join('');

// Keeps the digits only (a paste keeps its digits), at most ten, the caret after the same digit.
function keepDigits() {
    const f = field();
    const before = digitsOf(f.value.slice(0, f.selectionStart ?? f.value.length));
    const digits = digitsOf(f.value).slice(0, 10);
    if (digits !== f.value) {
        f.value = digits;
        const caret = Math.min(before.length, digits.length);
        f.setSelectionRange(caret, caret);
    }
    return digits;
}

// Typing: digits of any script go in as 0-9, anything else is refused; into a full field a
// digit replaces the one after the caret, as the desktop's field does.
function typeIntoField(event) {
    if (event.inputType !== 'insertText' || event.data === null) return;
    event.preventDefault();
    const typed = digitsOf(event.data);
    if (!typed) return;
    const f = field();
    const start = f.selectionStart ?? f.value.length;
    const end = f.selectionEnd ?? start;
    const value = f.value;
    let next = value.slice(0, start) + typed + value.slice(end);
    if (next.length > 10) next = (value.slice(0, start) + typed + value.slice(end + next.length - 10)).slice(0, 10);
    const caret = Math.min(start + typed.length, next.length);
    if (next !== value) f.value = next;
    f.setSelectionRange(caret, caret);
    if (next !== value) numberChanged();
}

// The number-entry flow: nothing until ten digits, then the profile, the bonus listing or a
// refusal.
function numberChanged() {
    const digits = keepDigits();
    $('field-status').textContent = '';
    if (!tavrix) return;
    const t = clock();
    const entry = jsonOf(call('tavrix_enter', digits, t.year, t.month, t.day, dateSettings.order,
                              dateSettings.separator));
    switch (entry.outcome) {
        case 'profile':
            showEntries(entry.entries, offerChart);
            showIcons(entry.profile.sign, entry.profile.sex);
            shown = { number: digits, today: t };
            break;
        case 'all-signs':
            field().value = '';
            resetResults();
            notify(entry.all_signs.message).then(() => showEntries(entry.entries));
            break;
        case 'refused':
            if (entry.refusal.kind === 'incomplete') break;  // fewer than ten digits
            if (entry.refusal.kind === 'no-such-date') {
                // The birth date stays in the list under the error.
                showEntries(entry.entries);
                hideIcons();
                shown = null;
                notify(entry.refusal.message);
            } else if (entry.refusal.message) {
                notify(entry.refusal.message).then(resetResults);
            } else {
                resetResults();
            }
            break;
        default:
            break;
    }
}

function putNumber(number) {
    field().value = number;
    numberChanged();
}

// ---- Windows -----------------------------------------------------------------------------

// A window closes on its close button (data-close, whose value becomes the returnValue) or
// Esc; Enter elsewhere in it never closes it.
function closeFrom(event) {
    const button = event.target.closest('[data-close]');
    if (button) button.closest('dialog').close(button.dataset.close);
}

// ---- Saving ------------------------------------------------------------------------------

function askFormat() {
    const box = $('save-box');
    box.returnValue = '';
    return new Promise((resolve) => {
        box.addEventListener('close', () => {
            const format = box.querySelector('input[name="format"]:checked').value;
            resolve(box.returnValue === 'save' ? format : null);
        }, { once: true });
        box.showModal();
        $('save-ok').focus();
    });
}

let lastDownload = null;

function download(bytes, name, type) {
    if (lastDownload) URL.revokeObjectURL(lastDownload);
    lastDownload = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = lastDownload;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
}

async function save() {
    if (!tavrix) return;
    const number = field().value;
    if (!call('tavrix_savable', number)) {
        await notify(answerMessage());
        return;
    }
    const format = await askFormat();
    if (!format) return;
    const t = clock();
    const html = format === 'htm';
    const status = call('tavrix_report', number, html ? 1 : 0, t.year, t.month, t.day, t.hour,
                        t.minute, t.second, dateSettings.order, dateSettings.separator);
    if (status === 0) {
        const start = tavrix._tavrix_text();
        const bytes = tavrix.HEAPU8.slice(start, start + tavrix._tavrix_text_size());
        download(bytes, `${number}.${format}`,
                 html ? 'text/html;charset=windows-1251' : 'text/plain;charset=windows-1251');
        return;
    }
    // A refused number empties the list, after its message where it has one; a day beyond its
    // month's end and a text the code page cannot hold leave the list as it is.
    const message = answerMessage();
    if (message) await notify(message);
    const kind = textOf(tavrix._tavrix_kind());
    if (message === '' || !['no-such-date', 'cannot-encode'].includes(kind)) {
        resetResults();
    }
}

// ---- Lists of options --------------------------------------------------------------------

// A list box: one Tab stop; Up, Down, Page Up, Page Down, Home and End move the current
// option, which is also the chosen one, and typing letters goes to the next option starting
// with them. choose(option) runs when the current option changes; activate(option) on Enter, a
// tap or a click.
class ListBox {
    constructor(list, { choose = () => {}, activate = () => {} } = {}) {
        this.list = list;
        this.choose = choose;
        this.activate = activate;
        this.current = null;
        this.finish = () => {};
        this.typed = '';
        this.typedAt = 0;
        list.addEventListener('keydown', (e) => this.key(e));
        list.addEventListener('click', (e) => {
            const option = e.target.closest('[role="option"]');
            if (!option) return;
            this.move(option);
            this.activate(option);
        });
    }

    // Replaces the options by one for each text, built a part at a time.
    fill(texts, prefix) {
        this.current = null;
        this.list.removeAttribute('aria-activedescendant');
        this.list.replaceChildren();
        this.finish = buildInParts(this.list, texts.length, (i) => {
            const li = document.createElement('li');
            li.setAttribute('role', 'option');
            li.id = `${prefix}-${i}`;
            li.dataset.index = String(i);
            li.setAttribute('aria-selected', 'false');
            li.textContent = texts[i];
            return li;
        });
    }

    options() {
        this.finish();
        return [...this.list.children].filter((li) => !li.hidden);
    }

    move(option, { announce = true } = {}) {
        if (!option || option === this.current) return;
        if (this.current) {
            this.current.setAttribute('aria-selected', 'false');
            this.current.classList.remove('active');
        }
        this.current = option;
        option.setAttribute('aria-selected', 'true');
        option.classList.add('active');
        this.list.setAttribute('aria-activedescendant', option.id);
        option.scrollIntoView({ block: 'nearest' });
        if (announce) this.choose(option);
    }

    key(e) {
        if (e.altKey || e.ctrlKey || e.metaKey) return;
        const options = this.options();
        if (!options.length) return;
        const at = options.indexOf(this.current);
        const page = Math.max(1, Math.floor(this.list.clientHeight / (options[0].offsetHeight || 24)) - 1);
        const to = {
            ArrowDown: at < 0 ? 0 : at + 1,
            ArrowUp: at < 0 ? 0 : at - 1,
            PageDown: at < 0 ? 0 : at + page,
            PageUp: at < 0 ? 0 : at - page,
            Home: 0,
            End: options.length - 1,
        }[e.key];
        if (to !== undefined) {
            e.preventDefault();
            this.move(options[Math.max(0, Math.min(options.length - 1, to))]);
        } else if (e.key === 'Enter' || e.key === ' ') {
            if (e.key === ' ' && this.typed) return this.typeAhead(e, options);
            e.preventDefault();
            if (this.current && !this.current.hidden) this.activate(this.current);
        } else if (e.key.length === 1) {
            this.typeAhead(e, options);
        }
        return undefined;
    }

    // Letters typed within a second of each other make one prefix.
    typeAhead(e, options) {
        e.preventDefault();
        const now = e.timeStamp;
        this.typed = (now - this.typedAt < 1000 ? this.typed : '') + e.key.toLocaleUpperCase('bg');
        this.typedAt = now;
        const at = options.indexOf(this.current);
        const starts = (li) => li.textContent.toLocaleUpperCase('bg').startsWith(this.typed);
        const from = this.typed.length > 1 ? Math.max(at, 0) : at + 1;
        const found = options.slice(from).find(starts) ?? options.slice(0, from).find(starts);
        if (found) this.move(found);
    }
}

// ---- The generator -----------------------------------------------------------------------

// Up, Down, Page Up and Page Down step a date field within its bounds, as on the desktop.
const STEPS = {
    'gen-day': { up: [1, 31], pageUp: [4, 28], down: [1, 1], pageDown: [4, 4] },
    'gen-month': { up: [1, 12], pageUp: [4, 8], down: [1, 1], pageDown: [4, 4] },
    'gen-year': { up: [1, 2099], pageUp: [10, 2090], down: [1, 1901], pageDown: [10, 1910] },
};

function stepDateField(event) {
    const key = { ArrowUp: 'up', ArrowDown: 'down', PageUp: 'pageUp', PageDown: 'pageDown' }[event.key];
    const steps = STEPS[event.target.id];
    if (!key || !steps) return;
    event.preventDefault();
    if (!/^ *[+-]?\d+ *$/.test(event.target.value)) return;
    const value = parseInt(event.target.value, 10);
    const [step, bound] = steps[key];
    const rising = key === 'up' || key === 'pageUp';
    if (rising ? value < bound : value > bound)
        event.target.value = String(rising ? value + step : value - step);
}

// The generator's numbers: Enter, a tap or a click analyses one in the main window (made by
// wire(), once the page is parsed).
let numbersBox = null;

function generate() {
    $('gen-status').textContent = '';
    const region = $('gen-region').selectedIndex;
    const status = call('tavrix_generate', $('gen-day').value, $('gen-month').value,
                        $('gen-year').value, region, $('gen-male').checked ? 1 : 0,
                        dateSettings.order, dateSettings.separator);
    if (status !== 0) {
        notify(answerMessage(), $('gen-status'));
        return;
    }
    const numbers = linesOf(answerText());
    $('gen-day').value = textOf(tavrix._tavrix_day_text());
    $('gen-month').value = textOf(tavrix._tavrix_month_text());
    numbersBox.fill(numbers, 'gen-number');
    $('gen-list').scrollTop = 0;
    $('gen-count').textContent =
        `Това са всички (${numbers.length}) възможни комбинации на ЕГН-та. Докосни или щракни номер, за да го анализираш.`;
}

function openGenerator() {
    if (!tavrix) return;
    const select = $('gen-region');
    if (select.options.length === 0) {
        for (const name of linesOf(textOf(tavrix._tavrix_regions()))) select.add(new Option(name));
        select.selectedIndex = 2;  // Варна
    }
    $('generator').showModal();
}

// ---- The names dictionary ----------------------------------------------------------------

// The names: moving through them shows each one's meaning.
let namesBox = null;

function searchNames() {
    const found = new Set(linesOf(textOf(tavrix.ccall('tavrix_find_names', 'number', ['string'],
                                                      [$('names-search').value]))));
    namesBox.finish();
    for (const li of $('names-list').children) li.hidden = !found.has(li.dataset.index);
}

function openNames() {
    if (!tavrix) return;
    if (!$('names-list').childElementCount) namesBox.fill(linesOf(textOf(tavrix._tavrix_names())), 'name');
    $('names').showModal();
    $('names-search').focus();
}

// ---- The biorhythm chart -----------------------------------------------------------------

// The desktop chart's cycles, colours and legend, in the order the module lists the days.
// Their periods and legend words come from the module's tables; only the look is the page's.
const CYCLE_LOOKS = {
    physical: { colour: 'rgb(200, 30, 30)', radius: 6 },
    emotional: { colour: 'rgb(20, 130, 50)', radius: 5 },
    intellectual: { colour: 'rgb(30, 70, 200)', radius: 4 },
};
let CYCLES = [];
// The margins around the plot; the width is the room the window gives the chart.
const CHART = { height: 284, left: 26, top: 28, right: 12, bottom: 74 };

function svg(name, attributes = {}, text = '') {
    const element = document.createElementNS('http://www.w3.org/2000/svg', name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text) element.textContent = text;
    return element;
}

// The chart of the month `today` lies in. The critical days come from the module; the curves
// are drawn from the days between the birth and the first of the month.
function drawChart(number, today, width) {
    if (call('tavrix_biorhythm', number, today.year, today.month, today.day) !== 0) return null;
    const [before, length, title, ...lists] = answerText().split('\n');
    const daysBefore = Number(before);
    const lastDay = Number(length);
    const critical = lists.map((line) => (line === '' ? [] : line.split(' ').map(Number)));

    const { height } = CHART;
    const plot = {
        left: CHART.left, top: CHART.top,
        right: width - CHART.right, bottom: height - CHART.bottom,
    };
    const axis = (plot.top + plot.bottom) / 2;
    const xOf = (day) => plot.left + ((day - 1) * (plot.right - plot.left)) / (lastDay - 1);
    // Day D lies daysBefore + D - 1 days after the birth, where every cycle begins rising.
    const yOf = (cycle, day) => axis - Math.sin((2 * Math.PI * (daysBefore + day - 1)) /
                                                CYCLES[cycle].period) * (plot.bottom - plot.top) / 2;
    const round = (v) => Math.round(v * 100) / 100;

    const chart = svg('svg', {
        viewBox: `0 0 ${width} ${height}`, width, height, role: 'img',
        'aria-label': `Биоритъм за ${title}`,
    });
    chart.append(svg('rect', { class: 'paper', width, height, fill: '#fff' }));
    chart.append(svg('text', { class: 'title', x: width / 2, y: 16, 'text-anchor': 'middle' }, title));

    // The scale: the axis, the highs and lows, a tick for every day, the number of every fifth.
    for (const [y, name] of [[plot.top, 'high'], [plot.bottom, 'low']])
        chart.append(svg('line', { class: `${name} faint`, x1: plot.left, y1: y, x2: plot.right, y2: y,
                                   stroke: 'rgb(225, 225, 225)', 'stroke-dasharray': '3 3' }));
    chart.append(svg('line', { class: 'axis', x1: plot.left, y1: axis, x2: plot.right, y2: axis, stroke: 'rgb(150, 150, 150)' }));
    chart.append(svg('line', { x1: plot.left, y1: plot.top, x2: plot.left, y2: plot.bottom, stroke: 'rgb(150, 150, 150)' }));
    for (const [y, sign] of [[plot.top, '+'], [axis, '0'], [plot.bottom, '−']])
        chart.append(svg('text', { x: plot.left - 6, y: y + 4, 'text-anchor': 'end' }, sign));
    for (let day = 1; day <= lastDay; ++day) {
        const numbered = day === 1 || day % 5 === 0;
        const x = round(xOf(day));
        chart.append(svg('line', { x1: x, y1: plot.bottom, x2: x, y2: plot.bottom + (numbered ? 5 : 3),
                                   stroke: 'rgb(150, 150, 150)' }));
        if (numbered)
            chart.append(svg('text', { x, y: plot.bottom + 17, 'text-anchor': 'middle' }, String(day)));
    }

    // Today.
    const todayX = round(xOf(today.day));
    chart.append(svg('line', { class: 'today', 'data-day': today.day, x1: todayX, y1: plot.top,
                               x2: todayX, y2: plot.bottom, stroke: 'rgb(90, 90, 90)',
                               'stroke-dasharray': '3 3' }));
    chart.append(svg('text', { class: 'today', x: Math.min(Math.max(todayX, 18), width - 18),
                               y: plot.top - 4, 'text-anchor': 'middle' }, 'днес'));

    // The curves, through every whole day, then the critical days on them.
    const steps = 8;  // points a day
    CYCLES.forEach((cycle, c) => {
        const points = [];
        for (let i = 0; i <= (lastDay - 1) * steps; ++i) {
            const day = 1 + i / steps;
            points.push(`${round(xOf(day))},${round(yOf(c, day))}`);
        }
        chart.append(svg('polyline', { class: 'curve', 'data-cycle': c, points: points.join(' '),
                                       fill: 'none', stroke: cycle.colour, 'stroke-width': 2 }));
    });
    CYCLES.forEach((cycle, c) => {
        for (const day of critical[c] ?? [])
            chart.append(svg('circle', { class: 'critical', 'data-cycle': c, 'data-day': day,
                                         cx: round(xOf(day)), cy: round(yOf(c, day)),
                                         r: cycle.radius, fill: cycle.colour }));
    });

    // The legend under the day numbers: the curves on one row, the marks on the next, each
    // entry a sample and its words. An entry that does not fit starts a row of its own.
    const legend = svg('g', { class: 'legend' });
    const entry = (sample, words) => (x, row) => {
        legend.append(...sample(x, row));
        const text = svg('text', { x: x + 21, y: row + 11 }, words);
        legend.append(text);
        return text;
    };
    const rows = [
        CYCLES.map((cycle) => entry((x, row) => [svg('line', {
            x1: x, y1: row + 7, x2: x + 16, y2: row + 7, stroke: cycle.colour, 'stroke-width': 2,
        })], `${cycle.name} (${cycle.period} дни)`)),
        [
            entry((x, row) => [svg('circle', { cx: x + 8, cy: row + 7, r: 4, fill: '#000' })],
                  'критичен ден'),
            entry((x, row) => [svg('line', {
                x1: x + 8, y1: row, x2: x + 8, y2: row + 14, stroke: 'rgb(90, 90, 90)',
                'stroke-dasharray': '3 3',
            })], `днес, ${today.day}`),
        ],
    ];
    chart.append(legend);
    return { chart, legend: rows, top: plot.bottom + 30, width };
}

// The chart is drawn once its window shows, one unit of the drawing to a pixel of the width
// it has there, so its labels keep their size on any screen.
function openChart() {
    if (!tavrix || !shown) return;
    const place = $('biorhythm-chart');
    place.replaceChildren();
    $('biorhythm').showModal();
    const drawn = drawChart(shown.number, shown.today, Math.max(260, Math.floor(place.clientWidth)));
    if (!drawn) {
        $('biorhythm').close();
        return;
    }
    place.replaceChildren(drawn.chart);
    // The legend's words are measured once shown; the chart grows when it needs more rows.
    const { width } = drawn;
    let row = drawn.top;
    for (const entries of drawn.legend) {
        let x = 8;
        for (const put of entries) {
            let text = put(x, row);
            const right = x + 21 + text.getComputedTextLength();
            if (x > 8 && right > width - 4) {
                text.previousSibling.remove();
                text.remove();
                x = 8;
                row += 20;
                text = put(x, row);
            }
            x += 21 + text.getComputedTextLength() + 16;
        }
        row += 20;
    }
    const height = Math.max(CHART.height, row + 8);
    drawn.chart.setAttribute('viewBox', `0 0 ${width} ${height}`);
    drawn.chart.setAttribute('height', String(height));
    drawn.chart.firstChild.setAttribute('height', String(height));
    $('biorhythm-close').focus();
}

// ---- About -------------------------------------------------------------------------------

// The About text laid out for the width it has: its lines, written for a fixed width, become
// paragraphs that the browser wraps; a centred line stays a centred heading, and the lines
// beginning with "-" become a list.
function aboutBlocks(text) {
    const blocks = [];
    let block = null;
    for (const line of text.split('\n')) {
        const words = line.trim();
        const indent = line.length - line.trimStart().length;
        if (!words) {
            block = null;
        } else if (indent >= 8) {
            blocks.push({ kind: 'centred', text: words });
            block = null;
        } else if (words.startsWith('- ')) {
            if (block?.kind !== 'list') blocks.push(block = { kind: 'list', items: [] });
            block.items.push(words.slice(2));
        } else if (block?.kind === 'list' && indent >= 4) {
            block.items[block.items.length - 1] += ` ${words}`;
        } else if (block?.kind === 'paragraph' && indent < 3) {
            block.text += ` ${words}`;
        } else {
            blocks.push(block = { kind: 'paragraph', text: words });
        }
    }
    return blocks.map((b) => {
        if (b.kind === 'list') {
            const ul = document.createElement('ul');
            ul.append(...b.items.map((item) => Object.assign(document.createElement('li'), { textContent: item })));
            return ul;
        }
        const p = document.createElement('p');
        p.textContent = b.text;
        if (b.kind === 'centred') p.className = 'centred';
        return p;
    });
}

function openAbout() {
    if (!tavrix) return;
    const text = $('about-text');
    if (!text.childElementCount) text.append(...aboutBlocks(textOf(tavrix._tavrix_about())));
    $('about').showModal();
}

// ---- Start -------------------------------------------------------------------------------

function wire() {
    numbersBox = new ListBox($('gen-list'), {
        activate: (option) => {
            $('generator').close();
            putNumber(option.textContent);
        },
    });
    namesBox = new ListBox($('names-list'), {
        choose: (option) => {
            $('names-meaning').textContent = textOf(tavrix._tavrix_meaning(Number(option.dataset.index)));
        },
    });
    field().addEventListener('beforeinput', typeIntoField);
    field().addEventListener('input', numberChanged);
    $('save').addEventListener('click', save);
    $('open-generator').addEventListener('click', openGenerator);
    $('open-names').addEventListener('click', openNames);
    $('open-about').addEventListener('click', openAbout);
    $('gen-show').addEventListener('click', generate);
    for (const id of Object.keys(STEPS)) $(id).addEventListener('keydown', stepDateField);
    for (const id of Object.keys(STEPS))
        $(id).addEventListener('keydown', (e) => {
            // Enter in a date field generates.
            if (e.key !== 'Enter') return;
            e.preventDefault();
            generate();
        });
    $('rows').addEventListener('click', (e) => {
        if (e.target.closest('tr')?.querySelector('.opens-chart')) openChart();
    });
    $('names-search').addEventListener('input', searchNames);
    // The arrow keys in the search field move through the names it found.
    $('names-search').addEventListener('keydown', (e) => {
        if (['ArrowDown', 'ArrowUp', 'PageDown', 'PageUp'].includes(e.key)) namesBox.key(e);
    });
    for (const dialog of document.querySelectorAll('dialog')) {
        dialog.addEventListener('click', closeFrom);
        // Back to the number field once the last window closes. Chromium gives the focus back
        // itself, but after a click on a button of the window its caret does not take keys
        // until the field is focused anew.
        dialog.addEventListener('close', () => {
            if (document.querySelector('dialog[open]')) return;
            field().blur();
            field().focus();
        });
    }
}

// The module and its compiled code, at the addresses the page's preload links give them.
async function loadModule() {
    const script = document.querySelector('link[rel="modulepreload"]').href;
    const wasm = document.querySelector('link[rel="preload"][as="fetch"]').href;
    const { default: createTavrix } = await import(script);
    return createTavrix({ locateFile: () => wasm });
}

// The script runs as soon as it arrives (async), so the module loads while the page is still
// being read; the page is wired once it is all there.
async function start() {
    const module = loadModule();
    module.catch(() => {});  // reported below, once the page can show it
    if (document.readyState === 'loading')
        await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
    wire();
    // The field takes digits at once; they are answered as soon as the module is in.
    const f = field();
    f.disabled = false;
    f.focus();
    performance.mark('tavrix-field');
    try {
        tavrix = await module;
        tables = jsonOf(tavrix._tavrix_tables());
        CYCLES = tables.cycles.map((cycle) => ({ ...cycle, ...CYCLE_LOOKS[cycle.code] }));
    } catch (e) {
        $('loading').textContent = typeof WebAssembly === 'object'
            ? 'Програмата не можа да се изтегли. Проверете връзката с мрежата и презаредете страницата.'
            : 'Този браузър не може да изпълни програмата: той не поддържа WebAssembly.';
        $('loading').setAttribute('role', 'alert');
        f.disabled = true;
        throw e;
    }
    $('loading').hidden = true;
    performance.mark('tavrix-ready');
    document.documentElement.dataset.state = 'ready';
    // Digits typed or pasted while the module loaded count as typed now.
    if (f.value) numberChanged();
    // Keeps the site's files for the next visit without a network. Each visit asks whether the
    // site changed: a new build's worker then fetches it, and the next visit runs it.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').then((r) => r.update()).catch(() => {});
    }
}

start();
