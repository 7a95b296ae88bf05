// Precompiled for the logic tests: GoogleTest and the standard headers most of them include.
// Each file still includes what it uses, so it builds the same without this header.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
