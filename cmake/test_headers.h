// SPDX-License-Identifier: GPL-3.0-or-later
// Precompiled for every test file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standard_headers.h"
