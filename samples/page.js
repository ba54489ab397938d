// The samples page: its panel, which reads the program every display frame
// as the desktop panel does, and the program loaded beside it.

// index.html?scene=3&frames=300 runs scene 3 for 300 frames headless.
const words = [];
for (const [name, value] of new URLSearchParams(location.search)) words.push('--' + name, value);
const call = (name, type = null, types = [], values = []) =>
    Module.ccall(name, type, types, values);
const element = (id) => document.getElementById(id);

// Writes the text into the element when it differs, so that an unchanged
// panel costs the page nothing.
function settext(target, text) {
    if (target.textContent !== text) target.textContent = text;
}

// The scene's knobs and the world's settings as the program holds them now
// (samples_controls in web.cpp).
function readcontrols() {
    return call('samples_controls', 'string').split('\n').filter(Boolean).map((line) => {
        const [label, low, high, value, text, kind, first, second] = line.split('|');
        return {label, low: +low, high: +high, value: +value, text, kind, names: [first, second]};
    });
}

// Hands a control's new value to the program; `done` once the user has let
// go of it, which is when a knob that rebuilds the scene rebuilds it.
const setcontrol = (index, value, done) =>
    call('samples_setcontrol', null, ['number', 'number', 'number'], [index, value, done ? 1 : 0]);

// A row for the control: a slider with its value written beside it, a
// checkbox, or a radio button for each of a choice's values. Returns what
// shows a value the program holds.
function makecontrol(control, index) {
    const {label, low, high, kind, names} = control;
    // A choice's row holds a label for each value; a label holds no other.
    const row = document.createElement(kind === 'choice' ? 'div' : 'label');
    row.className = 'row';
    row.dataset.label = label;
    row.append(label);
    element('controls').append(row);
    if (kind === 'choice') {
        const choices = document.createElement('span');
        const inputs = names.map((name, chosen) => {
            const input = document.createElement('input');
            input.type = 'radio';
            input.name = label;
            input.value = chosen;
            input.onchange = () => setcontrol(index, chosen, true);
            const option = document.createElement('label');
            option.append(input, name);
            choices.append(option);
            return input;
        });
        row.append(choices);
        return ({value}) => inputs.forEach((input, chosen) => input.checked = value === chosen);
    }
    const input = document.createElement('input');
    if (kind === 'switch') {
        input.type = 'checkbox';
        input.onchange = () => setcontrol(index, input.checked ? 1 : 0, true);
        row.append(input);
        return ({value}) => input.checked = value !== 0;
    }
    // A slider sets the program as it moves, as the desktop's does.
    input.type = 'range';
    input.min = low;
    input.max = high;
    input.step = kind === 'number' ? (high - low) / 1000 : 1;
    input.oninput = () => setcontrol(index, +input.value, false);
    input.onchange = () => setcontrol(index, +input.value, true);
    const shown = document.createElement('output');
    const span = document.createElement('span');
    span.append(input, shown);
    row.append(span);
    return ({value, text}) => {
        input.value = value;
        settext(shown, text);
    };
}

// The widgets are made again when the list of controls changes (another
// scene); each display frame they show the values the program holds.
let madefor = '';
let shows = [];
let shown = [];
function followcontrols() {
    const controls = readcontrols();
    const shape = JSON.stringify(controls.map(({value, text, ...rest}) => rest));
    if (shape !== madefor) {
        madefor = shape;
        element('controls').replaceChildren();
        shows = controls.map(makecontrol);
        shown = [];
    }
    controls.forEach((control, index) => {
        if (shown[index] === control.value) return;
        shown[index] = control.value;
        shows[index](control);
    });
}

// The panel follows the program each display frame: the scene, its keys,
// the controls, the counts and the time.
function follow() {
    const selected = String(call('samples_selected', 'number'));
    if (element('scenes').value !== selected) element('scenes').value = selected;
    settext(element('help'), call('samples_help', 'string'));
    followcontrols();
    const status = call('samples_status', 'string');
    settext(element('status'), status);
    settext(element('times'), call('samples_times', 'string'));
    settext(element('pause'), status.includes('paused at frame') ? 'Run (P)' : 'Pause (P)');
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
        'python3 -m http.server -d build-web/site -b 127.0.0.1 8000 and open http://127.0.0.1:8000/';
} else {
    const program = document.createElement('script');
    program.src = 'samples.js';
    document.body.append(program);
}
