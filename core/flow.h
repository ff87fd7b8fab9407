// The control-flow words (core/flow.cpp).
#pragma once

void flow_clear_labels();  // no goto label set, no forward jump pending
