# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's two modules: voltaria.js with WebAssembly SIMD where the browser
validates a SIMD module, voltaria-portable.js where it does not. A browser
without SIMD is made by its WebAssembly.validate refusing every module with
a SIMD instruction, before the page's own scripts run; the page must then
choose the portable module and draw the same pictures."""

import unittest

from pagedriver import file_address
from test_page import CASES, PageTest

# Every SIMD instruction starts with the prefix byte 0xfd; the small module
# the page validates holds it, the other bytes there are below it.
WITHOUT_SIMD = """
    const validate = WebAssembly.validate;
    WebAssembly.validate = (bytes) => {
        const view = new Uint8Array(bytes.buffer || bytes);
        return !view.includes(0xfd) && validate(bytes);
    };"""


def module(browser):
    return browser.script('return document.documentElement.dataset.module')


class ModuleChoice(PageTest):
    def test_simd_where_the_browser_has_it(self):
        self.browser.open(file_address(), 900, 600)
        self.assertEqual(module(self.browser), 'simd')

    def test_portable_without_simd_draws_the_same(self):
        self.browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WITHOUT_SIMD})
        for case in CASES:
            with self.subTest(case.name):
                self.run_case(file_address(), case)
                self.assertEqual(module(self.browser), 'portable')


if __name__ == '__main__':
    unittest.main()
