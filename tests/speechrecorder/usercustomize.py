# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the recording speechd beside this file in place of Speech Dispatcher's client.

Python runs this at start when its folder is on PYTHONPATH. Importing speechd here, while this
folder still comes before Debian's packages on the module path, caches the recorder under that
name, so Orca's own "import speechd" gets it, whatever Orca puts on the path later.
"""

import speechd  # noqa: F401 pylint: disable=unused-import
