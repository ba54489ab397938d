// The samples page: every scene of the catalogue runs 300 frames in the
// browser without an error and shows something, and the HTML panel pauses,
// steps, restarts and turns the scenes, by its buttons and by the keys; it
// shows the scene's keys, every control as the program holds it, and the
// frame rate.
// Every wait is for the page's state; the time limits only catch a hang.
//   SITE=build-web/site SCREENSHOTS=/tmp node --test samples_page.test.js
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {launch, open, textof, waitlimit} from './browser.js';
import {serve} from './server.js';

const site = process.env.SITE;
const screenshots = process.env.SCREENSHOTS ?? '.';
let server;
let browser;

before(async () => {
    server = await serve(site);
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// How many of the canvas's pixels are lit, and in how many colours.
function content(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector('#canvas');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let lit = 0;
        const colours = new Set();
        for (let i = 0; i < pixels.length; i += 4) {
            if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 48) ++lit;
            colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
        }
        return {lit: lit / (pixels.length / 4), colours: colours.size};
    });
}

// The status line that says where the run stands.
const frameline = (page) => page.$eval(
    '#status',
    (element) => element.textContent.split('\n').find((line) => /frame \d+$/.test(line)));
const framenumber = async (page) => Number((await frameline(page)).match(/\d+$/)[0]);
// Until the run is past the frame.
const waitpastframe = (page, frame) => page.waitForFunction((start) => {
    const line = document.querySelector('#status').textContent.split('\n').find(
        (text) => /frame \d+$/.test(text));
    return Number(line.match(/\d+$/)[0]) > start;
}, {timeout: waitlimit}, frame);
const waitforframe = (page, pattern) => page.waitForFunction(
    (source) => new RegExp(source).test(document.querySelector('#status').textContent),
    {timeout: waitlimit}, pattern.source);

// The middle of a drawn particle, the lowest on the canvas: a lit pixel with
// its eight neighbours lit; with the canvas's corner on the page.
function drawnparticle(page) {
    return page.evaluate(() => {
        const canvas = document.querySelector('#canvas');
        const {width, height} = canvas;
        const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
        const lit = (x, y) => {
            const i = 4 * (y * width + x);
            return pixels[i] + pixels[i + 1] + pixels[i + 2] > 300;
        };
        for (let y = height - 2; y > 0; --y) {
            for (let x = 1; x < width - 1; ++x) {
                let all = true;
                for (let dy = -1; dy <= 1 && all; ++dy)
                    for (let dx = -1; dx <= 1 && all; ++dx) all = lit(x + dx, y + dy);
                if (all)
                    return {
                        x,
                        y,
                        left: canvas.getBoundingClientRect().left,
                        top: canvas.getBoundingClientRect().top
                    };
            }
        }
        return null;
    });
}

test('every scene runs 300 frames without an error and shows something', async () => {
    const {page: panel} = await open(browser, `${server.url}/index.html`);
    await panel.waitForFunction(
        () => document.querySelectorAll('#scenes option').length > 1, {timeout: waitlimit});
    const names =
        await panel.$$eval('#scenes option', (options) => options.map((o) => o.textContent));
    await panel.close();
    for (const [index, name] of names.entries()) {
        const {page, errors} =
            await open(browser, `${server.url}/index.html?scene=${index}&frames=300`);
        await page.waitForFunction(
            () => document.querySelector('#done').textContent !== '' ||
                document.querySelector('#error').textContent !== '',
            {timeout: waitlimit});
        assert.equal(await page.$eval('#error', (element) => element.textContent), '', name);
        assert.equal(await textof(page, '#done'), 'frames 300', name);
        assert.deepEqual(errors, [], name);
        const shown = await content(page);
        assert.ok(
            shown.lit > 0.001 && shown.colours > 2,
            `${name}: ${(shown.lit * 100).toFixed(2)}% lit in ${shown.colours} colours`);
        await page.screenshot({path: join(screenshots, `samples-${index}.png`)});
        await page.close();
    }
});

// An address it cannot run is refused on the page, naming the word, its
// value and what is allowed, and runs nothing.
const refusedaddresses = [
    {
        query: 'scene=99&frames=10',
        said: /^samples: scene: '99' is not a whole number from 0 to \d+\n/
    },
    {
        query: 'scene=2x&frames=10',
        said: /^samples: scene: '2x' is not a whole number from 0 to \d+\n/
    },
    {
        query: 'scene=1&frames=-5',
        said: /^samples: frames: '-5' is not a whole number from 0 to 2147483647\n/
    },
    {query: 'frames=10', said: /^samples: 'frames=10' is not scene=N&frames=F\n/},
];
for (const {query, said} of refusedaddresses) {
    test(`the address ${query} is refused, saying what is allowed`, async () => {
        const {page} = await open(browser, `${server.url}/index.html?${query}`);
        const error = await textof(page, '#error');
        assert.match(error, said);
        assert.match(error, /usage: index\.html\[\?scene=N&frames=F\]$/);
        assert.equal(await page.$eval('#done', (element) => element.textContent), '');
        await page.close();
    });
}

test('the panel pauses, steps, restarts and turns the scenes, by buttons and keys', async () => {
    const {page, errors} = await open(browser, `${server.url}/index.html`);
    await waitforframe(page, /\nframe [1-9]\d*\n/);
    await page.click('#pause');
    await waitforframe(page, /paused at frame \d+/);
    const paused = await framenumber(page);
    await page.click('#step');
    await waitforframe(page, new RegExp(`paused at frame ${paused + 1}\\n`));
    // The keys, typed into the canvas: O steps, P runs again.
    await page.focus('#canvas');
    await page.keyboard.press('o');
    await waitforframe(page, new RegExp(`paused at frame ${paused + 2}\\n`));
    await page.keyboard.press('p');
    await waitforframe(page, /\nframe \d+\n/);
    await page.keyboard.press('BracketRight');
    await page.waitForFunction(
        () => document.querySelector('#scenes').value === '1', {timeout: waitlimit});
    await page.click('#pause');
    await waitforframe(page, /paused at frame \d+/);
    await page.click('#restart');
    await waitforframe(page, /paused at frame 0\n/);
    assert.equal(await page.$eval('#error', (element) => element.textContent), '');
    assert.deepEqual(errors, []);
});

test(
    'the solver buttons switch the solver, which a restart keeps, and the scene runs on',
    async () => {
        const {page, errors} = await open(browser, `${server.url}/index.html`);
        await waitforframe(page, /\nframe [1-9]\d*\n/);
        // The solver's value as the program holds it: 0 sequential, 1 parallel.
        const parallel = () => page.evaluate(() => {
            const line = Module.ccall('samples_controls', 'string', [], [])
                             .split('\n')
                             .find((text) => text.startsWith('solver|'));
            return Number(line.split('|')[3]);
        });
        assert.equal(await parallel(), 0);
        await page.click('input[name="solver"][value="1"]');
        assert.equal(await parallel(), 1);
        await waitpastframe(page, (await framenumber(page)) + 10);
        await page.click('#restart');
        assert.equal(await parallel(), 1);
        await page.click('input[name="solver"][value="0"]');
        assert.equal(await parallel(), 0);
        assert.equal(await page.$eval('#error', (element) => element.textContent), '');
        assert.deepEqual(errors, []);
    });

test('the mouse holds a particle while the left button is down, and the wheel zooms', async () => {
    const {page, errors} = await open(browser, `${server.url}/index.html`);
    // From frame 20 the column lies on the floor, below the arm's fixed base,
    // so the lowest particle drawn is one the mouse can hold.
    await waitforframe(page, /\nframe ([2-9]\d|\d{3,})\n/);
    await page.click('#pause');
    await waitforframe(page, /paused at frame \d+/);
    const spot = await drawnparticle(page);
    assert.ok(spot, 'no particle drawn');
    await page.mouse.move(spot.left + spot.x, spot.top + spot.y);
    await page.mouse.down();
    await waitforframe(page, /, a particle held\n/);
    await page.mouse.move(spot.left + spot.x + 40, spot.top + spot.y - 40, {steps: 4});
    await page.mouse.up();
    await page.waitForFunction(
        () => !/a particle held/.test(document.querySelector('#status').textContent),
        {timeout: waitlimit});
    const zoom = Number((await page.$eval('#status', (element) => element.textContent))
                            .match(/\nzoom ([\d.]+)/)[1]);
    // A notch up zooms in by 1.1 about the cursor, a notch down back out; a
    // sideways scroll first zooms neither way. The status shows the zoom to
    // two decimals.
    const waitforzoom = (expected) => page.waitForFunction((wanted) => {
        const shown = document.querySelector('#status').textContent.match(/\nzoom ([\d.]+)/);
        return shown && Math.abs(Number(shown[1]) - wanted) <= 0.011;
    }, {timeout: waitlimit}, expected);
    await page.mouse.wheel({deltaX: 100});
    await page.mouse.wheel({deltaY: -100});
    await waitforzoom(zoom * 1.1);
    await page.mouse.wheel({deltaY: 100});
    await waitforzoom(zoom);
    assert.deepEqual(errors, []);
});

// The queries scene takes the mouse on the page as in the window: a move
// marks the particle under the cursor, and a left-drag draws the box, which
// stays once let go, with no particle held.
test('the mouse reaches the queries scene: the cursor marks, a drag draws the box', async () => {
    const {page, errors} = await open(browser, `${server.url}/index.html`);
    await page.waitForFunction(
        () => [...document.querySelectorAll('#scenes option')].some((o) => o.text === 'queries'),
        {timeout: waitlimit});
    const index = await page.$eval(
        '#scenes', (list) => [...list.options].find((o) => o.text === 'queries').value);
    await page.select('#scenes', index);
    await waitforframe(page, /\nframe [1-9]\d*\n/);
    await page.click('#pause');
    await waitforframe(page, /paused at frame \d+/);
    await waitforframe(page, /\nbox drawn by the mouse 0\n/);
    const spot = await drawnparticle(page);
    assert.ok(spot, 'no particle drawn');
    await page.mouse.move(spot.left + spot.x, spot.top + spot.y);
    await waitforframe(page, /\nunder the cursor \d+\n/);
    await page.mouse.down();
    await page.mouse.move(spot.left + spot.x + 80, spot.top + spot.y - 60, {steps: 4});
    await waitforframe(page, /\nbox drawn by the mouse 1\n/);
    await page.mouse.up();
    const status = await page.$eval('#status', (element) => element.textContent);
    assert.match(status, /\nbox drawn by the mouse 1\n/);
    assert.match(status, /\nin the box [1-9]\d*\n/);
    assert.doesNotMatch(status, /a particle held/);
    assert.deepEqual(errors, []);
});

// The keys list is the program's keys that work on a page, then the scene's
// own: it changes with the scene, by ] and [ and by the scene list. The
// page has no key overlay for H to hide, and Escape ends nothing there: the
// frames run on after it.
test(
    'the keys list follows the scene, and lists no key that does nothing on the page', async () => {
        const {page, errors} = await open(browser, `${server.url}/index.html`);
        // The keys the list names once the scene is shown, each line's key
        // before its two spaces.
        const keysof = (name) =>
            page.waitForFunction(
                    (wanted) =>
                        document.querySelector('#scenes').selectedOptions[0]?.text === wanted &&
                        document.querySelector('#help').textContent.split('\n').filter(Boolean).map(
                            (line) => line.split('  ')[0]),
                    {timeout: waitlimit}, name)
                .then((handle) => handle.jsonValue());
        const sandbox = await keysof('the sandbox');
        for (const key of ['P', 'O', 'R', 'F5', 'F9', '[ ]', 'Space', 'D', 'C']) {
            assert.ok(sandbox.includes(key), `the sandbox's list lacks ${key}: ${sandbox}`);
        }
        const programkeys = sandbox.slice(0, sandbox.indexOf('Space'));
        for (const key of ['H', 'Escape']) {
            assert.ok(!programkeys.includes(key), `the list names ${key}: ${programkeys}`);
        }

        await page.focus('#canvas');
        await page.keyboard.press('BracketRight');
        await page.keyboard.press('BracketRight');
        const cloth = await keysof('cloth');
        assert.deepEqual(cloth.slice(0, programkeys.length), programkeys);
        assert.ok(cloth.includes('B'), `the cloth's list lacks B: ${cloth}`);
        assert.ok(!cloth.includes('Space'), `the cloth's list names Space: ${cloth}`);
        await page.keyboard.press('BracketLeft');
        await page.keyboard.press('BracketLeft');
        assert.deepEqual(await keysof('the sandbox'), sandbox);

        const queries = await page.$eval(
            '#scenes', (list) => [...list.options].find((o) => o.text === 'queries').value);
        await page.select('#scenes', queries);
        const asked = await keysof('queries');
        assert.ok(asked.includes('B') && !asked.includes('Space'), `queries' list: ${asked}`);

        await page.focus('#canvas');
        await page.keyboard.down('Escape');
        await waitpastframe(page, (await framenumber(page)) + 5);
        await page.keyboard.up('Escape');
        assert.deepEqual(errors, []);
    });

// Runs in the page: every control whose widget shows other than what the
// program holds now, a line each; none when the panel tells the truth. A
// slider shows the program's value in words beside it, and its knob sits
// at the value, held to its range.
function misshown() {
    const lines = Module.ccall('samples_controls', 'string', [], []).split('\n').filter(Boolean);
    const wrong = [];
    for (const line of lines) {
        const [label, low, high, value, text, kind] = line.split('|');
        const row = document.querySelector(`#controls [data-label="${CSS.escape(label)}"]`);
        if (!row) {
            wrong.push(`${label}: no row`);
            continue;
        }
        const input = row.querySelector('input');
        if (kind === 'switch') {
            if (input.checked !== (Number(value) !== 0))
                wrong.push(`${label}: ticked ${input.checked}, holds ${value}`);
        } else if (kind === 'choice') {
            const chosen = row.querySelector('input:checked')?.value;
            if (chosen !== value) wrong.push(`${label}: shows ${chosen}, holds ${value}`);
        } else {
            const words = row.querySelector('output').textContent;
            if (words !== text) wrong.push(`${label}: writes ${words}, holds ${text}`);
            const at = Math.min(Math.max(Number(value), Number(low)), Number(high));
            if (Math.abs(Number(input.value) - at) > Number(input.step)) {
                wrong.push(`${label}: at ${input.value}, holds ${value}`);
            }
        }
    }
    const rows = document.querySelectorAll('#controls .row').length;
    if (rows !== lines.length) wrong.push(`${rows} rows for ${lines.length} controls`);
    return wrong;
}

// Until the panel shows what the program holds; what it shows wrong, if it never does.
async function showsheld(page, when) {
    try {
        await page.waitForFunction(`(${misshown})().length === 0`, {timeout: waitlimit});
    } finally {
        assert.deepEqual(await page.evaluate(misshown), [], when);
    }
}

// What the program holds for the control, in words, and what its widget shows.
const held = (page, label) => page.evaluate((wanted) => {
    const line = Module.ccall('samples_controls', 'string', [], [])
                     .split('\n')
                     .find((text) => text.startsWith(wanted + '|'));
    return line?.split('|')[4];
}, label);
const shownof = (page, label) => page.$eval(`#controls [data-label="${label}"]`, (row) => {
    const output = row.querySelector('output');
    if (output) return output.textContent;
    const chosen = row.querySelector('input:checked');
    return row.querySelector('input[type=radio]') ? chosen?.parentElement.textContent :
                                                    (chosen ? 'on' : 'off');
});

test(
    'every control shows what the program holds: after firm, a restart and a scene switch',
    async () => {
        const {page, errors} = await open(browser, `${server.url}/index.html`);
        await page.waitForFunction(
            () => [...document.querySelectorAll('#scenes option')].some((o) => o.text === 'rain'),
            {timeout: waitlimit});
        const rain = await page.$eval(
            '#scenes', (list) => [...list.options].find((o) => o.text === 'rain').value);
        await page.select('#scenes', rain);
        await page.waitForSelector('#controls [data-label="firm"]', {timeout: waitlimit});
        await showsheld(page, 'rain as built');

        // The switch sets the contact-quality settings at the next frame.
        await page.click('#controls [data-label="firm"] input');
        await page.waitForFunction(
            (source) => new RegExp(source).test(Module.ccall('samples_controls', 'string', [], [])),
            {timeout: waitlimit}, /(^|\n)sub-steps\|[^\n]*\|5\|whole\|/.source);
        await showsheld(page, 'firm ticked');
        assert.equal(await shownof(page, 'firm'), 'on');
        assert.equal(await shownof(page, 'sub-steps'), '5');
        assert.equal(await shownof(page, 'separate coincident centres'), 'on');
        assert.equal(await shownof(page, 'sweep segment contacts'), 'on');

        // A slider the user moves sets the program, and shows its value.
        await page.focus('#controls [data-label="gravity y"] input');
        await page.keyboard.press('End');
        assert.equal(await held(page, 'gravity y'), '0.500');
        await showsheld(page, 'gravity y moved to its end');
        assert.equal(await shownof(page, 'gravity y'), '0.500');

        // Values the program takes from elsewhere than the widgets, then a
        // restart, which keeps them.
        await page.click('#pause');
        await waitforframe(page, /paused at frame \d+/);
        await page.evaluate(() => {
            const labels = Module.ccall('samples_controls', 'string', [], [])
                               .split('\n')
                               .map((line) => line.split('|')[0]);
            const set = (label, value) => Module.ccall(
                'samples_setcontrol', null, ['number', 'number', 'number'],
                [labels.indexOf(label), value, 1]);
            set('sub-steps', 7);
            set('solver', 1);
        });
        await page.click('#restart');
        await waitforframe(page, /paused at frame 0\n/);
        await showsheld(page, 'restarted');
        assert.equal(await shownof(page, 'sub-steps'), '7');
        assert.equal(await shownof(page, 'solver'), 'parallel');
        assert.equal(await shownof(page, 'firm'), 'on');

        // Another scene starts with its own settings and knobs.
        await page.focus('#canvas');
        await page.keyboard.press('BracketRight');
        await page.waitForFunction(
            () => document.querySelector('#scenes').selectedOptions[0]?.text === 'cloth',
            {timeout: waitlimit});
        await showsheld(page, 'the next scene chosen');
        assert.equal(await page.$('#controls [data-label="firm"]'), null);
        assert.equal(await shownof(page, 'sub-steps'), '1');
        assert.equal(await shownof(page, 'solver'), 'sequential');
        assert.deepEqual(errors, []);
    });

// The frame rate and where the frames' time goes, over the same frames.
test('the panel shows the frame rate, and the step\'s and the drawing\'s time', async () => {
    const {page, errors} = await open(browser, `${server.url}/index.html`);
    await page.waitForFunction(
        () => /^[1-9]\d* frames per second/.test(document.querySelector('#times').textContent),
        {timeout: waitlimit});
    assert.match(
        await page.$eval('#times', (element) => element.textContent),
        /^\d+ frames per second, \d+\.\d ms a frame\nstep \d+\.\d\d ms\ndrawing and present \d+\.\d\d ms\n$/);
    assert.deepEqual(errors, []);
});
