// The typewriter words: its introduction and the round trip of a document.
#pragma once
