#pragma once

namespace Platform {

// The threads loading work may spread over: the machine's cores on the desktop,
// one in the page (its work runs on the main loop).
unsigned JobThreads();

}  // namespace Platform
