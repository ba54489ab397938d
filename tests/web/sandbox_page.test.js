// The sandbox page as a user meets it: it loads without a console error,
// keys typed into its canvas do what the desktop program's do (the count line
// beside the canvas says so), its canvas shows the column of particles, and
// it shows a state hash's line only for a run that asked for one.
// Every wait is for the page's state; the time limits only catch a hang.
//   SITE=build-web/site SCREENSHOTS=/tmp node --test sandbox_page.test.js
import assert from 'node:assert/strict';
import {join, resolve} from 'node:path';
import {after, before, test} from 'node:test';

import {launch, open, textof, waitlimit} from './browser.js';
import {serve} from './server.js';

const site = process.env.SITE;
const screenshots = process.env.SCREENSHOTS ?? '.';
let server;
let browser;
let page;
let errors;

before(async () => {
    server = await serve(site);
    browser = await launch();
    ({page, errors} = await open(browser, `${server.url}/sandbox.html`));
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const count = () => textof(page, '#count');
const waitforcount = (text) => page.waitForFunction(
    (t) => document.querySelector('#count').textContent === t, {timeout: waitlimit}, text);
// Two display frames: the sandbox's frame, which runs in the first, has seen the key.
const twoframes = () => page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// Share of the canvas's pixels in the box that are not black.
function litshare(box) {
    return page.evaluate(({x, y, width, height}) => {
        const pixels = document.querySelector('#canvas')
                           .getContext('2d')
                           .getImageData(x, y, width, height)
                           .data;
        let lit = 0;
        for (let i = 0; i < pixels.length; i += 4) {
            if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 96) ++lit;
        }
        return lit / (width * height);
    }, box);
}

test('the page starts the sandbox without an error', async () => {
    assert.equal(await count(), 'Particles: 1214');
    assert.equal(await page.$eval('#error', (element) => element.textContent), '');
    assert.deepEqual(errors, []);
});

test('the canvas shows the column and the ground beside it is dark', async () => {
    await twoframes();
    await page.screenshot({path: join(screenshots, 'sandbox-page.png')});
    // The column: 10 particles of radius 3, 10 apart, from x = 700, the
    // canvas's whole height; nothing but black on either side of it.
    const column = await litshare({x: 697, y: 0, width: 96, height: 768});
    const left = await litshare({x: 300, y: 0, width: 350, height: 500});
    const right = await litshare({x: 820, y: 0, width: 200, height: 768});
    assert.ok(column > 0.15, `the column's box is ${Math.round(column * 100)}% lit`);
    for (const share of [left, right]) {
        assert.ok(share < 0.005, `a box beside the column is ${(share * 100).toFixed(1)}% lit`);
    }
});

const keys = [
    {key: 'd', expected: 'Particles: 1215', what: 'D fires a heavy ball'},
    {key: 'c', expected: 'Particles: 1315', what: 'C drops a block of 100'},
];
for (const {key, expected, what} of keys) {
    test(`typed into the canvas: ${what}`, async () => {
        await page.focus('#canvas');
        await page.keyboard.press(key);
        await waitforcount(expected);
    });
}

test('typed into the canvas: space releases, and space again re-arms with 3 more', async () => {
    await page.focus('#canvas');
    await page.keyboard.press('Space');
    await twoframes();
    assert.equal(await count(), 'Particles: 1315', 'a release adds nothing');
    await page.keyboard.press('Space');
    await waitforcount('Particles: 1318');
    assert.deepEqual(errors, []);
});

// The state hash's line shows only once a run asked for one has written it.
test('the page shows no state hash line unless a hash was asked for', async () => {
    const shown = (opened) => opened.evaluate(() => document.body.innerText);
    assert.doesNotMatch(await shown(page), /State hash/);
    const {page: hashed, errors: hasherrors} =
        await open(browser, `${server.url}/sandbox.html?frames=10&hash`);
    const hash = await textof(hashed, '#hash');
    assert.match(hash, /^[0-9a-f]{16}$/);
    assert.match(await shown(hashed), new RegExp(`(^|\\n)State hash: ${hash}(\\n|$)`));
    assert.deepEqual(hasherrors, []);
    await hashed.close();
});

test('opened as a file, the page says to serve it, and how', async () => {
    const {page: opened} = await open(browser, `file://${resolve(site, 'sandbox.html')}`);
    const error = await textof(opened, '#error');
    assert.match(error, /needs a web server/);
    assert.match(error, /python3 -m http\.server -d build-web\/site /);
    await opened.close();
});
