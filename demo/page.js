// The sandbox page: the runner's words from the address, the saved run it
// loads, and the program loaded beside it.

// sandbox.html?frames=600&keys=10:d&hash is sandbox-run --frames 600 --keys 10:d --hash;
// load=URL fetches the saved run into the program's files first.
const words = [];
const loads = [];
for (const [name, value] of new URLSearchParams(location.search)) {
    words.push('--' + name);
    if (value === '') continue;
    if (name === 'load') {
        const file = value.split('/').pop();
        loads.push({url: value, file: file});
        words.push(file);
    } else {
        words.push(value);
    }
}
var Module = {
    arguments: words,
    // A run that cannot be fetched is not written; the program says it cannot read it.
    preRun: [() => loads.forEach(({url, file}) => {
        addRunDependency(url);
        fetch(url)
            .then((response) => response.ok ? response.arrayBuffer() : Promise.reject())
            .then((bytes) => FS.writeFile(file, new Uint8Array(bytes)))
            .catch(() => {})
            .finally(() => removeRunDependency(url));
    })],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: (what) => {
        document.getElementById('error').textContent = 'sandbox stopped: ' + what;
    },
};
document.getElementById('canvas').focus();

// Opened as a file, the browser refuses to fetch the program's WebAssembly.
if (location.protocol === 'file:') {
    document.getElementById('error').textContent =
        'This page needs a web server to load its program: run ' +
        'python3 -m http.server -d build-web/site -b 127.0.0.1 8000 and open http://127.0.0.1:8000/';
} else {
    const program = document.createElement('script');
    program.src = 'sandbox.js';
    document.body.append(program);
}
