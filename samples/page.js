// The samples page: its panel, which follows the program every display
// frame, and the program loaded beside it.

// index.html?scene=3&frames=300 runs scene 3 for 300 frames headless.
const words = [];
for (const [name, value] of new URLSearchParams(location.search)) words.push('--' + name, value);
const call = (name, type = null, types = [], values = []) =>
    Module.ccall(name, type, types, values);
const element = (id) => document.getElementById(id);

// The scene's knobs and the world's settings, made again for each scene:
// a slider, a checkbox, or a radio button for each of a choice's values.
function makecontrols() {
    const box = element('controls');
    box.replaceChildren();
    call('samples_controls', 'string').split('\n').filter(Boolean).forEach((line, index) => {
        const [label, low, high, value, kind, first, second] = line.split('|');
        const set = (to) => call('samples_setcontrol', null, ['number', 'number'], [index, to]);
        // A choice's row holds a label for each value; a label holds no other.
        const row = document.createElement(kind === 'choice' ? 'div' : 'label');
        row.className = 'row';
        row.append(label);
        if (kind === 'choice') {
            const choices = document.createElement('span');
            [first, second].forEach((name, chosen) => {
                const input = document.createElement('input');
                input.type = 'radio';
                input.name = label;
                input.value = chosen;
                input.checked = +value === chosen;
                input.onchange = () => set(chosen);
                const option = document.createElement('label');
                option.append(input, name);
                choices.append(option);
            });
            row.append(choices);
        } else {
            const input = document.createElement('input');
            if (kind === 'switch') {
                input.type = 'checkbox';
                input.checked = +value !== 0;
                input.onchange = () => set(input.checked ? 1 : 0);
            } else {
                input.type = 'range';
                input.min = low;
                input.max = high;
                input.step = kind === 'number' ? (high - low) / 1000 : 1;
                input.value = value;
                input.onchange = () => set(+input.value);
            }
            row.append(input);
        }
        box.append(row);
    });
}

// The panel follows the program each display frame: the scene list when
// a key turned the scene, the counts always.
let shown = -1;
function follow() {
    const selected = call('samples_selected', 'number');
    if (selected !== shown) {
        shown = selected;
        element('scenes').value = selected;
        makecontrols();
    }
    const status = call('samples_status', 'string');
    element('status').textContent = status;
    element('pause').textContent = status.includes('paused at frame') ? 'Run (P)' : 'Pause (P)';
    requestAnimationFrame(follow);
}

function makepanel() {
    call('samples_scenes', 'string').split('\n').filter(Boolean).forEach((name, index) => {
        element('scenes').append(new Option(name, index));
    });
    element('scenes').onchange = (event) =>
        call('samples_select', null, ['number'], [+event.target.value]);
    element('pause').onclick = () => call('samples_togglepause');
    element('step').onclick = () => call('samples_stepone');
    element('restart').onclick = () => call('samples_restart');
    element('save').onclick = () => call('samples_save');
    element('restore').onclick = () => call('samples_restore');
    element('help').textContent = call('samples_help', 'string');
    follow();
}

var Module = {
    arguments: words,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: (what) => {
        element('error').textContent = 'samples stopped: ' + what;
    },
    onRuntimeInitialized: () => {
        if (words.length === 0) setTimeout(makepanel);
    },
};
element('canvas').focus();

// Opened as a file, the browser refuses to fetch the program's WebAssembly.
if (location.protocol === 'file:') {
    element('error').textContent = 'This page needs a web server to load its program: run ' +
        'python3 -m http.server -d build-web -b 127.0.0.1 8000 and open http://127.0.0.1:8000/';
} else {
    const program = document.createElement('script');
    program.src = 'samples.js';
    document.body.append(program);
}
