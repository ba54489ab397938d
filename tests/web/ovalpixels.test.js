// The browser's opaque ovals are the desktop's: the oval pattern drawn on the
// page's canvas has, pixel for pixel, the colours SDL's software renderer
// gives it (the reference program, run here).
//   TESTPAGES=build-web/testpages REFERENCE=build/tests/web/ovalpixels_reference \
//     node --test ovalpixels.test.js
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';

import {launch, open, textof} from './browser.js';
import {serve} from './server.js';

let server;
let browser;

before(async () => {
    server = await serve(process.env.TESTPAGES);
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test('the canvas paints every opaque oval with the desktop\'s pixels', async () => {
    const desktop = execFileSync(process.env.REFERENCE, {maxBuffer: 1 << 24});
    const {page, errors} = await open(browser, `${server.url}/ovalpixels.html`);
    assert.equal(await textof(page, '#done'), 'drawn');
    const {width, height, rgba} = await page.evaluate(() => {
        const canvas = document.querySelector('#canvas');
        const {width, height} = canvas;
        const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
        return {width, height, rgba: Array.from(pixels)};
    });
    assert.deepEqual(errors, [], 'the console has errors');
    assert.equal(desktop.length, width * height * 3, 'the pictures differ in size');

    const differing = [];
    let lit = 0;
    for (let pixel = 0; pixel < width * height; ++pixel) {
        const browser = rgba.slice(pixel * 4, pixel * 4 + 3);
        const reference = [...desktop.subarray(pixel * 3, pixel * 3 + 3)];
        if (reference.some((channel) => channel !== 0)) ++lit;
        if (browser.some((channel, i) => channel !== reference[i])) {
            differing.push({x: pixel % width, y: Math.floor(pixel / width), browser, reference});
        }
    }
    // The pattern covers much of the picture, so a blank canvas cannot pass.
    assert.ok(lit > width * height / 4, `only ${lit} pixels are drawn on the desktop`);
    assert.deepEqual(differing.slice(0, 10), [], `${differing.length} pixels differ`);
    await page.close();
});
