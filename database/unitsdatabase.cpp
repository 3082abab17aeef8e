#include "unitsdatabase.h"
