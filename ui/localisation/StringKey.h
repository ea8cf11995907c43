#pragma once
// The text keys are shared by every layer (the host bridge shows alerts by key too): they live in
// core/StringKey.h. This header is kept for the localisation code that names them here.
#include "core/StringKey.h"
