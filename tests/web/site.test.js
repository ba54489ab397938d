// The site is a folder of its own: it holds the files its pages load and no
// other, so that serving it serves none of the build's (CMakeCache.txt,
// compile_commands.json, object files, with this machine's paths in them).
//   SITE=build-web/site node --test site.test.js
import assert from 'node:assert/strict';
import {readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {launch, open, textof, waitlimit} from './browser.js';
import {serve} from './server.js';

const site = process.env.SITE;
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

// Every file under the folder, by its path there.
const filesof = (folder) => readdirSync(folder, {recursive: true})
                                .filter((name) => statSync(join(folder, name)).isFile())
                                .sort();

test('the site holds the two pages, their scripts and their programs, nothing else', () => {
    assert.deepEqual(filesof(site), [
        'index.html',
        'samples-page.js',
        'samples.js',
        'samples.wasm',
        'sandbox-page.js',
        'sandbox.html',
        'sandbox.js',
        'sandbox.wasm',
    ]);
});

// The list above is what the pages need: opened and running, the front
// page and the page it links to between them load every file of the site.
test('the pages, running, load every file of the site', async () => {
    const {page, errors} = await open(browser, `${server.url}/`);
    await page.waitForFunction(
        () => /\nframe [1-9]\d*\n/.test(document.querySelector('#status').textContent),
        {timeout: waitlimit});
    await Promise.all([page.waitForNavigation(), page.click('a[href="sandbox.html"]')]);
    assert.match(await textof(page, '#count'), /^Particles: \d+$/);
    assert.deepEqual(errors, []);
    assert.deepEqual([...server.served].sort(), filesof(site));
    await page.close();
});
