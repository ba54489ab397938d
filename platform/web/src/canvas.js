// The canvas's side of the web backend (canvas.h): the page's <canvas
// id="canvas"> through its 2D context. Opaque ovals come painted, in a
// picture laid over the canvas in one call; the rest are drawn here.
mergeInto(LibraryManager.library, {
    $canvasdrawing: {
        context: null,
        // The blend modes of graphics.h, by their names there.
        blends: {maskblend: 1, solidblend: 2, alphablend: 3, lightblend: 4, shadeblend: 5},
        state: null,    // the drawing state (drawstate.h), its defaults from canvas_open on
        visible: true,  // false for a mask blend below half opacity
        // The context of a canvas of its own that the pictures of opaque ovals
        // are put on before they are laid over the page's, as putting would
        // replace what is beneath.
        ovals: null,
        // Image id -> { plain, tinted: Map colour -> canvas }, made at canvas_open:
        // emscripten writes this object out as source, where a Map would not survive.
        images: null,

        // The state's blend mode, any mode outside the table being alphablend.
        blend: function() {
            const blends = canvasdrawing.blends;
            const mode = canvasdrawing.state.blend;
            return mode >= blends.maskblend && mode <= blends.shadeblend ? mode : blends.alphablend;
        },
        // The blend mode's compositing.
        apply: function() {
            const context = canvasdrawing.context;
            const state = canvasdrawing.state;
            const blends = canvasdrawing.blends;
            let alpha = state.alpha;
            let operation = 'source-over';
            canvasdrawing.visible = true;
            switch (canvasdrawing.blend()) {
                case blends.maskblend:  // drawn whole, or not at all
                    canvasdrawing.visible = alpha >= 0.5;
                    alpha = 1;
                    break;
                case blends.solidblend:
                    alpha = 1;
                    break;
                case blends.lightblend:
                    operation = 'lighter';
                    break;
                case blends.shadeblend:
                    operation = 'multiply';
                    alpha = 1;
                    break;
            }
            context.globalAlpha = alpha;
            context.globalCompositeOperation = operation;
            const colour = 'rgb(' + state.red + ',' + state.green + ',' + state.blue + ')';
            context.fillStyle = colour;
            context.strokeStyle = colour;
        },
        // Later drawing relative to the call's anchor, scaled, then turned.
        place: function(x, y) {
            const state = canvasdrawing.state;
            const context = canvasdrawing.context;
            context.setTransform(1, 0, 0, 1, x, y);
            if (state.rotation !== 0) context.rotate(state.rotation * Math.PI / 180);
            if (state.scalex !== 1 || state.scaley !== 1) context.scale(state.scalex, state.scaley);
        },
        // The image's pixels multiplied by the colour, made once per colour.
        picture: function(id, width, height, rgba) {
            let entry = canvasdrawing.images.get(id);
            if (!entry) {
                const plain = document.createElement('canvas');
                plain.width = width;
                plain.height = height;
                const pixels = new ImageData(
                    new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width,
                    height);
                plain.getContext('2d').putImageData(pixels, 0, 0);
                entry = {plain: plain, tinted: new Map()};
                canvasdrawing.images.set(id, entry);
            }
            const state = canvasdrawing.state;
            if (state.red === 255 && state.green === 255 && state.blue === 255) return entry.plain;
            const key = (state.red << 16) | (state.green << 8) | state.blue;
            let tinted = entry.tinted.get(key);
            if (!tinted) {
                tinted = document.createElement('canvas');
                tinted.width = width;
                tinted.height = height;
                const context = tinted.getContext('2d');
                context.drawImage(entry.plain, 0, 0);
                context.globalCompositeOperation = 'multiply';
                context.fillStyle = 'rgb(' + state.red + ',' + state.green + ',' + state.blue + ')';
                context.fillRect(0, 0, width, height);
                context.globalCompositeOperation = 'destination-in';  // the image's own alpha again
                context.drawImage(entry.plain, 0, 0);
                entry.tinted.set(key, tinted);
            }
            return tinted;
        },
    },

    canvas_open__deps: ['$canvasdrawing'],
    canvas_open: function(width, height) {
        const canvas = document.getElementById('canvas');
        canvas.width = width;
        canvas.height = height;
        canvasdrawing.context = canvas.getContext('2d', {alpha: false});
        canvasdrawing.state = {
            alpha: 1,
            red: 255,
            green: 255,
            blue: 255,
            blend: canvasdrawing.blends.alphablend,
            rotation: 0,
            scalex: 1,
            scaley: 1
        };
        canvasdrawing.images = new Map();
        canvasdrawing.apply();
    },

    canvas_state__deps: ['$canvasdrawing'],
    canvas_state: function(alpha, red, green, blue, blend, rotation, scalex, scaley) {
        canvasdrawing.state = {
            alpha: alpha,
            red: red,
            green: green,
            blue: blue,
            blend: blend,
            rotation: rotation,
            scalex: scalex,
            scaley: scaley
        };
        canvasdrawing.apply();
    },

    canvas_line__deps: ['$canvasdrawing'],
    canvas_line: function(x1, y1, x2, y2, lastpixel) {
        if (!canvasdrawing.visible) return;
        const context = canvasdrawing.context;
        canvasdrawing.place(x1, y1);
        // Through the pixels' centres, one pixel wide.
        context.beginPath();
        context.moveTo(0.5, 0.5);
        context.lineTo(x2 - x1 + 0.5, y2 - y1 + 0.5);
        context.lineWidth = 1;
        context.stroke();
        if (lastpixel) context.fillRect(x2 - x1, y2 - y1, 1, 1);
    },

    canvas_oval__deps: ['$canvasdrawing'],
    canvas_oval: function(x, y, width, height) {
        if (!canvasdrawing.visible || width === 0 || height === 0) return;
        const context = canvasdrawing.context;
        const radiusx = Math.abs(width) / 2;
        const radiusy = Math.abs(height) / 2;
        canvasdrawing.place(x, y);
        context.beginPath();
        context.ellipse(width / 2, height / 2, radiusx, radiusy, 0, 0, 2 * Math.PI);
        context.fill();
    },

    canvas_image__deps: ['$canvasdrawing'],
    canvas_image: function(id, width, height, rgba, handlex, handley, x, y) {
        if (!canvasdrawing.visible || width === 0 || height === 0) return;
        const picture = canvasdrawing.picture(id, width, height, rgba);
        canvasdrawing.place(x, y);
        canvasdrawing.context.drawImage(picture, -handlex, -handley);
    },

    canvas_text__deps: ['$canvasdrawing'],
    canvas_text: function(text, length, x, y) {
        if (!canvasdrawing.visible) return;
        const context = canvasdrawing.context;
        canvasdrawing.place(x, y);
        context.font = '14px "DejaVu Sans", sans-serif';
        context.textBaseline = 'top';
        context.fillText(UTF8ToString(text, length), 0, 0);
    },

    canvas_cls__deps: ['$canvasdrawing'],
    canvas_cls: function() {
        const context = canvasdrawing.context;
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.globalAlpha = 1;
        context.globalCompositeOperation = 'source-over';
        context.fillStyle = 'black';
        context.fillRect(0, 0, context.canvas.width, context.canvas.height);
        canvasdrawing.apply();
    },

    canvas_picture__deps: ['$canvasdrawing'],
    canvas_picture: function(rgba, width, height, x, y, w, h) {
        let ovals = canvasdrawing.ovals;
        if (!ovals || ovals.canvas.width !== width || ovals.canvas.height !== height) {
            const canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = height;
            ovals = canvasdrawing.ovals = canvas.getContext('2d');
        }
        // A view of the memory, made again each time as the memory may have grown.
        const pixels = new ImageData(
            new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
        ovals.putImageData(pixels, 0, 0, x, y, w, h);
        const context = canvasdrawing.context;
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.globalAlpha = 1;
        context.globalCompositeOperation = 'source-over';
        context.drawImage(ovals.canvas, x, y, w, h, x, y, w, h);
        canvasdrawing.apply();
    },
});
