// The samples page: every scene of the catalogue runs 300 frames in the
// browser without an error and shows something, and the HTML panel pauses,
// steps, restarts and turns the scenes, by its buttons and by the keys.
// Every wait is for the page's state; the time limits only catch a hang.
//   SITE=build-web SCREENSHOTS=/tmp node --test samples_page.test.js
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
    const paused = Number((await frameline(page)).match(/\d+$/)[0]);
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
        const from = Number((await frameline(page)).match(/\d+$/)[0]);
        await page.waitForFunction((start) => {
            const line = document.querySelector('#status').textContent.split('\n').find(
                (text) => /frame \d+$/.test(text));
            return Number(line.match(/\d+$/)[0]) > start + 10;
        }, {timeout: waitlimit}, from);
        await page.click('#restart');
        assert.equal(await parallel(), 1);
        await page.click('input[name="solver"][value="0"]');
        assert.equal(await parallel(), 0);
        assert.equal(await page.$eval('#error', (element) => element.textContent), '');
        assert.deepEqual(errors, []);
    });

test('the mouse holds a particle while the left button is down, and the wheel zooms', async () => {
    const {page, errors} = await open(browser, `${server.url}/index.html`);
    await waitforframe(page, /\nframe [1-9]\d*\n/);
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
