// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop has a program for an address, told from what is on the path.

#include "platform/device/address_programs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/folders.h"
#include "support/scoped_state.h"

namespace {

// A folder of stand-ins for the desktop's programs, which alone make up the path.
class AddressPrograms : public testing::Test {
 protected:
  // A program that prints `output`, and fails when `failing`.
  void Add(const std::string& name, const std::string& output, bool failing = false) {
    const std::filesystem::path file = folder_.Path() / name;
    std::ofstream(file) << "#!/bin/sh\nprintf '" << output << "'\nexit " << (failing ? 1 : 0)
                        << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }

  TemporaryFolder folder_;
  ScopedVariable path_{"PATH", folder_.Path().string()};
  ScopedVariable browser_{"BROWSER", std::nullopt};
};

TEST_F(AddressPrograms, NoOpenerOpensNothing) {
  Add("xdg-mime", "mail.desktop\n");
  Add("x-www-browser", "");
  EXPECT_FALSE(device::DesktopOpens("mailto"));
}

TEST_F(AddressPrograms, AnOpenerNeedsAProgramForTheSchemeOrABrowser) {
  Add("xdg-open", "");
  Add("xdg-mime", "");
  EXPECT_FALSE(device::DesktopOpens("mailto"));
  Add("xdg-mime", "mail.desktop\n");
  EXPECT_TRUE(device::DesktopOpens("mailto"));
  Add("xdg-mime", "mail.desktop\n", true);
  EXPECT_FALSE(device::DesktopOpens("mailto"));

  EXPECT_FALSE(device::DesktopOpens("https"));
  Add("x-www-browser", "");
  EXPECT_TRUE(device::DesktopOpens("https"));
}

TEST_F(AddressPrograms, ABrowserNamedByTheUserCounts) {
  Add("xdg-open", "");
  Add("xdg-mime", "");
  browser_.Set("my-browser");
  EXPECT_TRUE(device::DesktopOpens("https"));
}

}  // namespace
