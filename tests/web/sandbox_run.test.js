// The browser's sandbox against the native one: the page's headless runs
// (sandbox.html?frames=N&keys=...&hash) write the same state hash as
// sandbox-run with the same words, computed now by the native runner; a saved
// run it refuses, or words it does not understand, reach the page as an
// error message that says what is wrong, not an abort.
//   SITE=build-web/site RUNNER=build/tools/sandbox-run node --test sandbox_run.test.js
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {launch, open, textof} from './browser.js';
import {serve} from './server.js';

const site = process.env.SITE;
const runner = process.env.RUNNER;
const scratch = mkdtempSync(join(tmpdir(), 'sandbox-web-'));
let server;
let browser;

before(async () => {
    server = await serve(site, scratch);
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// sandbox-run's words as the page's address: --name value is name=value.
function address(words) {
    const query = [];
    for (let i = 0; i < words.length; ++i) {
        const name = words[i].slice(2);
        const value = words[i + 1]?.startsWith('--') === false ? words[++i] : undefined;
        query.push(value === undefined ? name : `${name}=${encodeURIComponent(value)}`);
    }
    return `${server.url}/sandbox.html?${query.join('&')}`;
}

function nativehash(words) {
    return execFileSync(runner, [...words, '--hash'], {encoding: 'utf8'}).trim();
}

// The page's hash, or its error message when it shows one instead.
async function pagehash(words) {
    const {page, errors} = await open(browser, address([...words, '--hash']));
    await page.waitForFunction(
        () => document.querySelector('#hash').textContent !== '' ||
            document.querySelector('#error').textContent !== '',
        {timeout: 120_000});
    const hash = await page.$eval('#hash', (element) => element.textContent);
    const error = await page.$eval('#error', (element) => element.textContent);
    await page.close();
    assert.equal(error, '', `the page stopped: ${error}`);
    assert.deepEqual(errors, [], 'the console has errors');
    return hash;
}

const keys = ['--keys', '10:d,20:c,30:space,60:space', '--repeat', '150:600'];
const runs = [
    {
        name: '600 frames with D, C, space and the repeat, grid search',
        words: ['--frames', '600', ...keys]
    },
    {
        name: 'the same frames with the direct pair search',
        words: ['--frames', '600', ...keys, '--direct']
    },
    {name: 'the sandbox left alone', words: ['--frames', '300']},
    {
        name: 'the 2000 frames of sandbox_golden_hash',
        words: [
            '--frames', '2000', '--keys',
            '10:d,20:c,30:space,90:space,150:c,200:d,400:space,700:c,900:space,1200:d'
        ]
    },
    {
        name: 'with sleep, on the parallel solver',
        words: ['--frames', '600', ...keys, '--sleep', '--solver', 'parallel']
    },
    {
        name: 'gravity of its own and the world check',
        words: ['--frames', '400', '--keys', '5:c', '--gravity', '0.05,0.2', '--check']
    },
];
for (const run of runs) {
    test(`same hash as native: ${run.name}`, async () => {
        const expected = nativehash(run.words);
        assert.match(expected, /^[0-9a-f]{16}$/);
        assert.equal(await pagehash(run.words), expected);
    });
}

test('a run saved natively goes on in the browser to the native hash', async () => {
    execFileSync(runner, ['--frames', '250', ...keys, '--save', join(scratch, 'saved.bin')]);
    const words = ['--frames', '600', ...keys];
    const expected = nativehash([...words, '--load', join(scratch, 'saved.bin')]);
    assert.equal(await pagehash([...words, '--load', 'saved.bin']), expected);
});

// The refusals, as a user meets them: each message where the hash would be.
const refusals = [
    {
        name: 'a saved run with a byte changed',
        file: 'broken.bin',
        bytes: () => {
            const b = readFileSync(join(scratch, 'saved.bin'));
            b[b.length >> 1] ^= 0xff;
            return b;
        },
        words: ['--frames', '600', '--load', 'broken.bin'],
        message: /^sandbox: broken\.bin/
    },
    {
        name: 'a saved run cut short',
        file: 'short.bin',
        bytes: () => readFileSync(join(scratch, 'saved.bin')).subarray(0, 40),
        words: ['--frames', '600', '--load', 'short.bin'],
        message: /^sandbox: short\.bin/
    },
    {
        name: 'a saved run beyond the last frame',
        file: 'saved.bin',
        bytes: null,
        words: ['--frames', '100', '--load', 'saved.bin'],
        message: /saved after frame 250, beyond --frames 100/
    },
    {
        name: 'a save, which a page has no file for',
        words: ['--frames', '10', '--save', 'x.bin'],
        message: /no files to save/
    },
];
// Words of the address it refuses: the message names the word and its
// value and says what is allowed, in sandbox-run's words, then the usage.
const press =
    'a key press FRAME:KEY, FRAME a whole number from 1 to 2147483647 and KEY d, c or space';
const refusedwords = [
    {words: ['--frames', '10', '--keys', '2:q'], said: `--keys: '2:q' is not ${press}`},
    {
        words: ['--frames', '10', '--threads', '-1'],
        said: `--threads: '-1' is not a whole number from 0 to 256`
    },
    {
        words: ['--frames', '10', '--substeps', '100000'],
        said: `--substeps: '100000' is not a whole number from 1 to 32`
    },
    {
        words: ['--frames', '10', '--solver', 'fast'],
        said: `--solver: 'fast' is not sequential or parallel`
    },
    {
        words: ['--frames', '10', '--threads'],
        said: '--threads needs a value: a whole number from 0 to 256'
    },
    {words: ['--frames', '10', '--bogus', '1'], said: `'--bogus' is not an option (--frames, `},
    {words: [], said: '--frames is needed: a whole number from 0 to 2147483647'},
    {
        words: ['--frames', '10', '--load', 'saved.bin', '--gravity', '0,1'],
        said: '--gravity does not go with --load'
    },
];
for (const {words, said} of refusedwords) {
    test(`refused, saying what is allowed: ${words.join(' ') || 'no --frames'}`, async () => {
        // The hash first: an option last with no value has none, as on the command line.
        const {page} = await open(browser, address(['--hash', ...words]));
        const error = await textof(page, '#error');
        assert.ok(error.startsWith(`sandbox: ${said}`), error);
        assert.match(error, /\nusage: sandbox-run --frames N/);
        assert.match(error, /without their dashes/);
        assert.equal(await page.$eval('#hash', (element) => element.textContent), '');
        await page.close();
    });
}

for (const refusal of refusals) {
    test(`refused with a message: ${refusal.name}`, async () => {
        if (refusal.bytes) writeFileSync(join(scratch, refusal.file), refusal.bytes());
        const {page} = await open(browser, address([...refusal.words, '--hash']));
        const error = await textof(page, '#error');
        assert.match(error, refusal.message);
        assert.doesNotMatch(error, /stopped|abort/i);
        assert.equal(await page.$eval('#hash', (element) => element.textContent), '');
        await page.close();
    });
}
