// The browser's own picture decoding, for pages read ahead: the browser half
// of engine/platform/web/BrowserPagePreloads.cpp. A file of the page's file
// system goes to createImageBitmap, which decodes it on the browser's own
// threads; the picture is then cropped into bands of rows, which the game
// sends to the bound texture one at a time (texSubImage2D; WebGL takes an
// ImageBitmap as it is). The pixels: premultiplied, as our textures hold
// them, and not converted to the screen's colours, as our decoder does not.
mergeInto(LibraryManager.library, {
  // Decodings by number: {state: 0 decoding, 1 done, -1 failed; width, height, bands}.
  $wpPictures: {next: 1, decodes: {}},

  wp_picture_decode__deps: ['$wpPictures'],
  wp_picture_decode: function (path, bandRows) {
    var number = wpPictures.next++;
    var decode = wpPictures.decodes[number] = {state: 0, width: 0, height: 0, bands: []};
    var options = {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'};
    // A file that cannot be read, or a browser without createImageBitmap or
    // its options, throws here: the file is then read the usual way.
    try {
      var bytes = FS.readFile(UTF8ToString(path));
      createImageBitmap(new Blob([bytes], {type: 'image/png'}), options).then(function (whole) {
        var crops = [];
        for (var row = 0; row < whole.height; row += bandRows) {
          crops.push(createImageBitmap(whole, 0, row, whole.width, Math.min(bandRows, whole.height - row), options));
        }
        return Promise.all(crops).then(function (bands) {
          decode.width = whole.width;
          decode.height = whole.height;
          whole.close();
          if (wpPictures.decodes[number] !== decode) { // forgotten meanwhile
            bands.forEach(function (band) { band.close(); });
            return;
          }
          decode.bands = bands;
          decode.state = 1;
        });
      }).catch(function () {
        decode.state = -1;
      });
    } catch (error) {
      decode.state = -1;
    }
    return number;
  },

  // The decoding's state; once done, the picture's width and height go to size[0], size[1].
  wp_picture_state__deps: ['$wpPictures'],
  wp_picture_state: function (number, size) {
    var decode = wpPictures.decodes[number];
    if (!decode) return -1;
    if (decode.state === 1) {
      HEAP32[size >> 2] = decode.width;
      HEAP32[(size >> 2) + 1] = decode.height;
    }
    return decode.state;
  },

  // Sends one band to the bound texture, its first row at `firstRow`, and lets it go.
  wp_picture_send_band__deps: ['$wpPictures'],
  wp_picture_send_band: function (number, band, firstRow) {
    var decode = wpPictures.decodes[number];
    var picture = decode && decode.bands[band];
    if (!picture) return;
    GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, 0, firstRow, GLctx.RGBA, GLctx.UNSIGNED_BYTE, picture);
    picture.close();
    decode.bands[band] = null;
  },

  wp_picture_forget__deps: ['$wpPictures'],
  wp_picture_forget: function (number) {
    var decode = wpPictures.decodes[number];
    if (!decode) return;
    decode.bands.forEach(function (picture) { if (picture) picture.close(); });
    delete wpPictures.decodes[number];
  },
});
