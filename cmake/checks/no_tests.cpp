// A test program without a test: its run must fail.
