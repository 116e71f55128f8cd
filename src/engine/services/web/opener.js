// Opens an address in a new tab, with no way back to the game's: the new page gets no opener, so it cannot
// steer this one. Only web addresses (http, https) open; another scheme (javascript:, data:) is refused. A file of
// the game's is in the page's own file system, not on the server, so it is opened from a copy in memory.
//
// Returns 1 when it opened, 0 for a file the page does not have, 2 when the browser let no tab open, 3 for an
// address of another scheme.
mergeInto(LibraryManager.library, {
  rimshot_open_address__deps: ['$FS'],
  rimshot_open_address: function(address) {
    var text = UTF8ToString(address);
    var url;
    var scheme = /^([a-z][a-z0-9+.-]*):/i.exec(text);
    if (scheme) {
      if (!/^https?$/i.test(scheme[1])) return 3;
      url = text;
    } else {
      var types = {html: 'text/html', htm: 'text/html', mp4: 'video/mp4', webm: 'video/webm', png: 'image/png'};
      var extension = (/\.([a-z0-9]+)$/i.exec(text) || ['', ''])[1].toLowerCase();
      try {
        var data = FS.readFile(text);
      } catch (error) {
        return 0;
      }
      url = URL.createObjectURL(new Blob([data], {type: types[extension] || 'application/octet-stream'}));
    }
    // A blank tab first, whose opener goes before it is sent on: unlike the `noopener` feature, this tells
    // whether the browser let the tab open.
    var opened = window.open('', '_blank');
    if (!opened) return 2;
    opened.opener = null;
    opened.location.href = url;
    return 1;
  },
});
