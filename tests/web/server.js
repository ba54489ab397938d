// A static server of the site for the tests: the files of one or more
// folders from 127.0.0.1 on a free port, with the types a browser needs for
// wasm.
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
};

// Serves the folders until close(), a file from the first that has it;
// resolves to { url, close, served }, `served` the set of every file's path
// under its folder that a request was answered with.
export function serve(...roots) {
    const served = new Set();
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const name = path === '/' ? 'index.html' : path.replace(/^\//, '');
        for (const root of roots) {
            const file = join(root, name);
            try {
                const body = await readFile(file);
                served.add(name);
                response.writeHead(
                    200, {'Content-Type': types[extname(file)] ?? 'application/octet-stream'});
                response.end(body);
                return;
            } catch {
                // not in this folder
            }
        }
        response.writeHead(404);
        response.end();
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}`,
                served,
                close: () => new Promise((done) => server.close(done)),
            });
        });
    });
}
