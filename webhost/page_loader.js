// The page's loading: fetches the game's WebAssembly and its asset package
// with a figure of how much has come, hands them to the game's scripts
// (Module.wasmBinary, Module.getPreloadedPackage) and starts those. A
// download that fails shows a picture with a try-again button, which fetches
// again what had not come. Once the game runs, the service worker is
// registered that keeps the page for offline play, and a newer build it has
// fetched is told to take over for the next start.
(function () {
  var BIG_FILES = ['witchparty.wasm', 'witchparty.data'];
  var SCRIPTS = ['witchparty-data.js', 'witchparty.js'];
  var MEGABYTE = 1024 * 1024;

  // Per file: {loaded, total (null until its size is known), bytes once all came}.
  var downloads = {};
  BIG_FILES.forEach(function (name) { downloads[name] = {loaded: 0, total: null, bytes: null}; });
  var scriptsRun = 0;

  function megabytes(bytes) { return (bytes / MEGABYTE).toFixed(1); }

  // The bar and its figure: "42 %  5.1 of 12.2 MB" (megabytes only while a size is unknown).
  function showProgress() {
    var loaded = 0, total = 0, known = true;
    BIG_FILES.forEach(function (name) {
      var d = downloads[name];
      loaded += d.loaded;
      if (d.total === null) known = false; else total += d.total;
    });
    var figure = document.getElementById('figure');
    if (known && total > 0) {
      var share = Math.min(1, loaded / total);
      document.querySelector('#bar div').style.width = (100 * share) + '%';
      figure.textContent = Math.floor(100 * share) + ' %\u2003' + megabytes(loaded) + ' of ' + megabytes(total) + ' MB';
    } else {
      figure.textContent = megabytes(loaded) + ' MB';
    }
    witchparty.progress = {loaded: loaded, total: known ? total : null};
  }

  function fetchFile(name) {
    var d = downloads[name];
    d.loaded = 0;
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': the server answered ' + response.status);
      var length = Number(response.headers.get('Content-Length'));
      d.total = length > 0 ? length : null;
      var reader = response.body.getReader();
      var chunks = [];
      function read() {
        return reader.read().then(function (part) {
          if (part.done) return;
          chunks.push(part.value);
          d.loaded += part.value.length;
          showProgress();
          return read();
        });
      }
      return read().then(function () {
        var bytes = new Uint8Array(d.loaded);
        var at = 0;
        chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
        d.total = d.loaded;
        d.bytes = bytes.buffer;
        showProgress();
      });
    });
  }

  function runScript(name) {
    return new Promise(function (done, fail) {
      var script = document.createElement('script');
      script.src = name;
      script.onload = done;
      script.onerror = function () {
        script.remove();
        fail(new Error(name + ' did not come'));
      };
      document.body.appendChild(script);
    });
  }

  // The game's scripts in order, once; a script that did not come is asked again.
  function runScripts() {
    if (scriptsRun === SCRIPTS.length) return Promise.resolve();
    return runScript(SCRIPTS[scriptsRun]).then(function () {
      scriptsRun += 1;
      return runScripts();
    });
  }

  function downloadFailed(error) {
    witchparty.downloadProblem = String(error && error.message || error);
    console.warn('the download failed: ' + witchparty.downloadProblem);
    document.getElementById('loading').classList.add('failed');
  }

  function load() {
    document.getElementById('loading').classList.remove('failed');
    showProgress();
    var missing = BIG_FILES.filter(function (name) { return !downloads[name].bytes; });
    Promise.all(missing.map(fetchFile)).then(function () {
      Module.wasmBinary = downloads['witchparty.wasm'].bytes;
      Module.getPreloadedPackage = function () { return downloads['witchparty.data'].bytes; };
      return runScripts();
    }).catch(downloadFailed);
  }

  // A newer build the worker has fetched takes over once this page's game runs
  // (it has all its files by then), so the next start is wholly the new one.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      function takeOver(worker) { if (worker) worker.postMessage('take over'); }
      takeOver(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') takeOver(worker);
        });
      });
    }).catch(function (error) {
      console.warn('the page cannot be kept for offline play: ' + error.message);
    });
  }

  var started = witchparty.started;
  witchparty.started = function () {
    started();
    keepForOffline();
  };
  document.getElementById('try-again').addEventListener('click', load);
  load();
})();
