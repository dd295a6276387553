#pragma once

#include <functional>
#include <string>

namespace mibbo::services {

/// Opens a web link once a grown-up has passed the parental gate. A computer may have no browser to show the
/// page with: the grown-up is then told so, kindly, rather than left waiting for a page that never comes.
/// `opened` hears only of a link that something took. Main thread only.
void OpenLinkBehindGate(std::string url, std::function<void()> opened = {});

}  // namespace mibbo::services
