#pragma once
// The browser's answers to the game's host methods: a photo is offered as a
// download of its PNG file; mail offers the photo unless it was just saved,
// then, once a grown-up has answered the gate's question
// (host/GrownUpGate.h), opens a "mailto:" link (a link cannot carry the
// file, so the mail asks for it to be attached); sharing shows the photo in
// a new tab; the quit question is not
// asked, as the browser closes a page itself. Advertising calls are only
// logged (host/HostMethods.h).

#include "host/HostMethods.h"

namespace host {

class PhotoFolder;

// `photos` (in the page's file system) outlives the actions. Only the
// newest photo's file is kept there: the one before goes when the next
// photo's path is handed out.
HostActions webHostActions(PhotoFolder& photos);

} // namespace host
