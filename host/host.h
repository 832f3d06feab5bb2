// The host engine's side, all of it: the services it lends the module and what tests see of them
// (binding, account and fault injection, log, properties and configuration), the file-system
// framework and the loader. Each part has its own header; this one gathers them.
#pragma once

#include "host/account.h"
#include "host/binding.h"
#include "host/framework.h"
#include "host/loader.h"
#include "host/locks_log.h"
#include "host/properties.h"
