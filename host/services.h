// The host's implementations of the services it lends the module (host::svc), by the names of
// the binary interface, gathered from the headers of the units that implement them. The module
// reaches them through its slots; the host's binding and its tests call them directly.
#pragma once

#include "host/allocation.h"
#include "host/binding.h"
#include "host/framework.h"
#include "host/lists.h"
#include "host/locks_log.h"
#include "host/pools.h"
#include "host/properties.h"
#include "host/text.h"
