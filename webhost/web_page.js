// The page around the game: the browser half of webhost/WebPage.cpp. The
// page (index.html) defines `witchparty.loaded(...)` and friends; the
// figures the page keeps are on `witchparty` too.
mergeInto(LibraryManager.library, {
  wp_page_option: function (name) {
    return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
  },

  wp_page_turn_picture: function (shown) {
    witchparty.turnPicture(!!shown);
  },

  wp_page_started: function () {
    witchparty.started();
  },

  wp_page_failed: function (problem) {
    witchparty.failed(UTF8ToString(problem));
  },

  wp_page_first_frame: function (milliseconds) {
    witchparty.firstFrame = milliseconds;
  },

  wp_page_tell: function (text) {
    alert(UTF8ToString(text));
  },

  wp_page_ask: function (question, answers, answered) {
    witchparty.ask(UTF8ToString(question), UTF8ToString(answers).split('\n'), function (index) {
      {{{ makeDynCall('vi', 'answered') }}}(index);
    });
  },

  $wpFileUrl: function (path, type) {
    var bytes = FS.readFile(UTF8ToString(path));
    var url = URL.createObjectURL(new Blob([bytes], {type: type}));
    // Long enough for the browser to take the file.
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return url;
  },

  $wpFollow: function (url, download) {
    var link = document.createElement('a');
    link.href = url;
    if (download) link.download = download;
    link.rel = 'noopener';
    document.body.appendChild(link);
    link.click();
    link.remove();
  },

  wp_page_offer_download__deps: ['$wpFileUrl', '$wpFollow'],
  wp_page_offer_download: function (path, name) {
    wpFollow(wpFileUrl(path, 'image/png'), UTF8ToString(name));
  },

  wp_page_open_link__deps: ['$wpFollow'],
  wp_page_open_link: function (url) {
    wpFollow(UTF8ToString(url));
  },

  wp_page_show_in_new_tab__deps: ['$wpFileUrl'],
  wp_page_show_in_new_tab: function (path) {
    window.open(wpFileUrl(path, 'image/png'), '_blank', 'noopener');
  },
});
